#!/usr/bin/env bash
# cmake --install into a prefix of its own gives the whole installed tree, its desktop
# entry and metainfo pass the distribution's checks, and the program runs from there:
#   install_tree_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 app_id=$2 version=$3
source "$(dirname "$0")/installed_tree.sh"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
check_installed_tree "$prefix" "$app_id"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >&2 ||
  fail "the metainfo does not validate"
newest_release=$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$app_id.metainfo.xml" | head -n 1)
[ "$newest_release" = "<release version=\"$version\"" ] ||
  fail "the metainfo's newest release is $newest_release, not version $version"

check_version_line "$prefix/bin/vantor" "$version"
echo "the installed tree in $prefix is complete"
