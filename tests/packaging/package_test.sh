#!/usr/bin/env bash
# The Debian package as a packager builds it and a user gets it: builds the product
# alone into PRODUCT_BUILD (kept between runs, so that a later run builds only what
# changed), makes the package, unpacks it into a root of its own and runs the
# programs installed there:
#   package_test.sh SOURCE_DIR PRODUCT_BUILD QML_DIR APP_ID VERSION
# QML_DIR is the folder of this machine's QML modules.
set -euo pipefail
source_dir=$1 product_build=$2 qml_dir=$3 app_id=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

VANTOR_BUILD_JOBS=4 bash "$source_dir/scripts/make-package.sh" "$product_build" "$work/package" >"$work/make-package.log" 2>&1 ||
  { cat "$work/make-package.log" >&2; fail "scripts/make-package.sh failed"; }
if ninja -C "$product_build" -t targets all | grep -E '^(tst_[^:]*|make-test-model|model_generator|vantor-window-shots):'; then
  fail "the build of the product alone holds the test targets above"
fi
package=$work/package/vantor_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || fail "there is no package $package"

# Every QML module the screens import must come with a package the package depends on:
# the module's folder is found as the QML engine finds it, then the package owning it.
depends=$(dpkg-deb -f "$package" Depends | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//')
grep -qx libqt5core5a <<<"$depends" || fail "the package's dependencies lack the shared-library scan's: $depends"
while read -r module major; do
  folder=""
  for candidate in "${module//.//}.$major" "${module//.//}"; do
    [ -f "$qml_dir/$candidate/qmldir" ] && { folder=$qml_dir/$candidate; break; }
  done
  [ -n "$folder" ] || fail "no QML module $module $major is installed on this machine"
  owner=$(dpkg -S "$folder/qmldir" | sed 's/[:,].*//')
  grep -qx "$owner" <<<"$depends" || fail "the screens import $module, which comes with $owner; the package does not depend on it"
done < <(sed -n 's/^import \([A-Za-z][A-Za-z0-9.]*\) \([0-9]*\)\..*/\1 \2/p' "$source_dir"/qml/*.qml | grep -v "^$app_id[ .]" | sort -u)

root=$work/root
dpkg-deb -x "$package" "$root"
check_installed_tree "$root/usr" "$app_id"
check_version_line "$root/usr/bin/vantor" "$version"

demo=$root/usr/share/doc/vantor/examples/vantorchan/vantorchan.model3.json
"$root/usr/bin/vantor-snapshot" --size 320x240 "$demo" "$work/demo.png" || fail "the installed vantor-snapshot failed on the demo model"
file "$work/demo.png" | grep -q "PNG image data, 320 x 240," || fail "the installed vantor-snapshot wrote no 320 x 240 PNG"

xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash "$here/window_shown.sh" "$root/usr/bin/vantor" "$demo" "info vantorchanを読み込みました。" "Vantor $version" ||
  fail "the installed program did not show the demo model"
echo "the package $(basename "$package") installs and runs"
