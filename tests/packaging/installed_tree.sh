# What the install test and the package test check of an installed tree; sourced.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# check_installed_tree PREFIX APP_ID: the programs, the manual with every picture it
# shows, the demo model, the desktop entry with the program and icon it names, and
# the metainfo.
check_installed_tree() {
  local prefix=$1 app_id=$2
  local program
  for program in vantor vantor-snapshot; do
    [ -x "$prefix/bin/$program" ] || fail "$prefix/bin/$program is not installed"
  done

  # The program looks for its manual at ../share/doc/vantor/manual from its own folder.
  local manual=$prefix/bin/../share/doc/vantor/manual
  [ -f "$manual/index.html" ] || fail "the manual is not at $manual/index.html"
  local picture
  while read -r picture; do
    [ -f "$manual/$picture" ] || fail "the manual shows $picture, which is not installed"
  done < <(grep -o '<img [^>]*src="[^"]*"' "$manual/index.html" | sed 's/.*src="//; s/"$//')

  [ -f "$prefix/share/doc/vantor/examples/vantorchan/vantorchan.model3.json" ] || fail "the demo model is not installed"

  local desktop=$prefix/share/applications/$app_id.desktop
  [ -f "$desktop" ] || fail "the desktop entry $desktop is not installed"
  local command
  command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$prefix/bin/$command" ] || fail "the desktop entry starts '$command', which is not installed"
  local icon size
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 24 32 48 64 128 256; do
    local picture_file=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    file "$picture_file" | grep -q "PNG image data, $size x $size," || fail "$picture_file is no $size x $size PNG"
  done

  local metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  [ -f "$metainfo" ] || fail "the metainfo $metainfo is not installed"
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry $app_id.desktop"
}

# check_version_line PROGRAM VERSION: PROGRAM --version prints "Vantor VERSION" and ends.
check_version_line() {
  local program=$1 version=$2 output
  output=$(QT_QPA_PLATFORM=offscreen timeout 30 "$program" --version) || fail "$program --version failed"
  [ "$output" = "Vantor $version" ] || fail "$program --version printed '$output', not 'Vantor $version'"
}
