#!/usr/bin/env bash
# Runs one Windows program under Wine with everything Wine writes kept below STATE:
#   run-under-wine.sh STATE PROGRAM [ARGUMENTS...]
# its prefix, and a home, XDG folders and temporary folder of its own (where its
# server puts its socket), so that nothing reaches the real home or /tmp. The
# cross-built tests use it as their emulator, so that ctest may also be run by hand.
set -euo pipefail
state=${1:?usage: run-under-wine.sh STATE PROGRAM [ARGUMENTS...]}
shift
wine=$(command -v wine || command -v wine64) || {
  echo "run-under-wine.sh: Wine is not installed (scripts/install-deps.sh --windows installs it)" >&2
  exit 1
}
export WINEPREFIX=$state/prefix
export HOME=$state/home
export XDG_CONFIG_HOME=$state/home/.config
export XDG_CACHE_HOME=$state/home/.cache
export XDG_DATA_HOME=$state/home/.local/share
export TMPDIR=$state/tmp
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$TMPDIR"
# Quiet, no window, and none of the add-ons or desktop menu entries that a new
# prefix would otherwise install.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
exec "$wine" "$@"
