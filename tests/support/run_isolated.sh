#!/usr/bin/env bash
# Runs one test program in folders of its own: run_isolated.sh ROOT COMMAND [ARGUMENTS...].
# A fresh folder below ROOT becomes HOME, the XDG folders and TMPDIR, so that nothing
# a test or Qt writes (settings, the QML and shader caches, file-dialog history,
# temporary folders) reaches the contributor's own. The folder goes when the program
# ends; the run fails when the program left anything in its temporary folder.
set -uo pipefail
root=${1:?usage: run_isolated.sh ROOT COMMAND [ARGUMENTS...]}
shift
mkdir -p "$root"
own=$(mktemp -d "$root/XXXXXX") || exit 1
trap 'rm -rf "$own"' EXIT
mkdir -p "$own/home/.config" "$own/home/.cache" "$own/home/.local/share" "$own/runtime" "$own/tmp"
chmod 0700 "$own/runtime"
export HOME="$own/home"
export XDG_CONFIG_HOME="$own/home/.config"
export XDG_CACHE_HOME="$own/home/.cache"
export XDG_DATA_HOME="$own/home/.local/share"
export XDG_RUNTIME_DIR="$own/runtime"
export TMPDIR="$own/tmp"

"$@"
status=$?
left=$(cd "$TMPDIR" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | sort)
if [ -n "$left" ]; then
  echo "run_isolated.sh: the test left in its temporary folder:" >&2
  sed 's/^/  /' <<<"$left" >&2
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
