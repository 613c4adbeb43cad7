#!/usr/bin/env bash
# Runs the test suite of one build folder: scripts/run-tests.sh BUILD [ctest options].
# GUI tests need a display: when there is none, one virtual display is started for
# the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/run-tests.sh BUILD [ctest options]}
shift

if [ -z "${DISPLAY:-}" ]; then
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
  for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(cat "$display_file")"
fi

ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"
