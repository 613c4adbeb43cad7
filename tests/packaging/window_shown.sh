#!/usr/bin/env bash
# Starts PROGRAM with MODEL on its command line and waits, at most a minute, until it
# has printed MESSAGE and shows a window titled TITLE; then stops it. Meant for a
# display of its own, where no other program's window can answer for it:
#   window_shown.sh PROGRAM MODEL MESSAGE TITLE
set -uo pipefail
program=$1 model=$2 message=$3 title=$4
log=$(mktemp)
QT_QPA_PLATFORM=xcb "$program" "$model" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$log"' EXIT

for _ in $(seq 600); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: $program ended before it showed the model; its output:" >&2
    cat "$log" >&2
    exit 1
  fi
  if grep -qF "$message" "$log" && xwininfo -root -tree | grep -qF "\"$title\""; then
    echo "$program showed \"$title\" and printed \"$message\""
    exit 0
  fi
  sleep 0.1
done
echo "FAIL: within a minute $program did not print \"$message\" and show a window \"$title\"; its output:" >&2
cat "$log" >&2
echo "the windows on the display:" >&2
xwininfo -root -tree >&2
exit 1
