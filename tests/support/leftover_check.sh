#!/usr/bin/env bash
# The suite's first and last test: leftover_check.sh record|compare LISTING.
# `record` lists what the real home's .cache, .config and .local and the real temporary
# folder hold; `compare` fails naming every entry that has appeared since. Every test
# runs in folders of its own, so an entry here means one wrote past them.
set -euo pipefail
mode=${1:?usage: leftover_check.sh record|compare LISTING}
listing=${2:?usage: leftover_check.sh record|compare LISTING}
temp=${TMPDIR:-/tmp}

list() {
  # The compiler cache is left out: builds that run next to the suite fill it. So are
  # the X servers' lock files and sockets, which come and go with other displays.
  # What other programs remove while it is read is no error: it is simply not listed.
  for folder in .cache .config .local; do
    [ -d "$HOME/$folder" ] || continue
    find "$HOME/$folder" -path "$HOME/.cache/ccache" -prune -o -print 2>/dev/null || true
  done
  find "$temp" -mindepth 1 -maxdepth 1 ! -name '.X*-lock' ! -name '.X11-unix' -print 2>/dev/null || true
}

case "$mode" in
record)
  mkdir -p "$(dirname "$listing")"
  list | sort >"$listing"
  ;;
compare)
  appeared=$(list | sort | comm -13 "$listing" -)
  if [ -n "$appeared" ]; then
    echo "The suite wrote outside the tests' own folders:" >&2
    printf '%s\n' "$appeared" >&2
    exit 1
  fi
  ;;
*)
  echo "leftover_check.sh: unknown mode '$mode'" >&2
  exit 2
  ;;
esac
