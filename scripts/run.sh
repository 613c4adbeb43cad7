#!/usr/bin/env bash
# Installs, builds and starts Vantor; without a display it runs on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Vantor on a virtual display (Xvfb), where it runs unseen."
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build/app/vantor
fi
exec build/app/vantor
