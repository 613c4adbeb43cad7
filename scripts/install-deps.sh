#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test Vantor; with
# --fuzz also the compiler and runtime that the fuzz targets need, with --windows
# the MinGW-w64 cross compiler and Wine for scripts/test-windows.sh (both may be given).
# Safe to run again: it does nothing and prints nothing when all are present.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # Qt 5.15: base, widgets, QML and Quick with the modules the screens import
  qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtquickcontrols2-5-dev
  qml-module-qtqml qml-module-qtquick2 qml-module-qtquick-window2
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-dialogs qml-module-qtquick-privatewidgets qml-module-qtquick-layouts qml-module-qtquick-shapes
  qml-module-qt-labs-settings qml-module-qttest
  # Qt3D with its Scene3D item and QML modules
  qt3d5-dev qml-module-qt3d qml-module-qtquick-scene3d
  # libraries and test tools, and the formatter whose check the suite runs
  libboost-dev googletest libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # the general JSON library the JSON reader's benchmark compares with
  rapidjson-dev
  # virtual display, software OpenGL and a Japanese font for GUI tests
  xvfb xauth libgl1-mesa-dri fonts-ipafont-gothic fonts-dejavu-core
  # the Debian package and its tests: the shared-library scan, the checks of the
  # desktop entry and the metainfo, the window list and the picture type
  dpkg-dev desktop-file-utils appstream x11-utils file
)

for option in "$@"; do
  case "$option" in
  --fuzz) packages+=(clang libclang-rt-14-dev) ;;
  --windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64) ;;
  *)
    echo "install-deps.sh: unknown option '$option' (known: --fuzz, --windows)" >&2
    exit 2
    ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
