#!/usr/bin/env bash
# Cross-compiles the plain C++ layers (model core, animation framework, moc3 writer,
# model generator) and their tests for 64-bit Windows with MinGW-w64 into
# build-windows/, and runs the tests under Wine when it is installed, with Wine's
# files kept in build-windows/wine/ (scripts/run-under-wine.sh). Extra arguments go
# to ctest (e.g. -R tst_json_reader).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${WINDOWS_BUILD_DIR:-build-windows}
jobs=${VANTOR_JOBS:-$(nproc)}
state=$(pwd)/$build/wine

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "test-windows.sh: the MinGW-w64 cross compiler is not installed (scripts/install-deps.sh --windows installs it)" >&2
  exit 1
fi
emulator=""
if command -v wine >/dev/null || command -v wine64 >/dev/null; then
  emulator="$(pwd)/scripts/run-under-wine.sh;$state"
fi
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DVANTOR_BUILD_QT=OFF \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator" "${launcher[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"

if [ -z "$emulator" ]; then
  echo "Windows build done in $build/; its tests were not run: Wine is not installed" \
    "(scripts/install-deps.sh --windows installs it)."
  exit 0
fi

# A new prefix is made once, before tests start side by side.
if [ ! -d "$state/prefix" ]; then
  bash scripts/run-under-wine.sh "$state" wineboot --init >/dev/null 2>&1
fi
log=$build/windows-tests.log
status=0
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@" >"$log" 2>&1 || status=$?
grep -E '^[0-9]+% tests passed|^The following tests FAILED|^[[:space:]]+[0-9]+ - .*\(' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "Windows tests under Wine failed (ctest exit $status); the whole output is in $log" >&2
  exit "$status"
fi
echo "Windows tests under Wine passed; the whole output is in $log"
