#!/usr/bin/env bash
# Renders the demo avatar (examples/vantorchan) through the program's renderer into
# docs/demo-model.png: a 1280x720 bust, the head turned and tilted a little, smiling.
# Usage: scripts/make-demo-screenshot.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target vantor-snapshot
mkdir -p docs
# The eyes are held open so that no idle blink is caught; 30 frames let the hair settle.
scripts/with-display.sh "$build/tools/snapshot/vantor-snapshot" \
  --size 1280x720 --frames 30 --camera 0,-0.3,1.45 \
  --param ParamAngleX=12 --param ParamAngleY=4 --param ParamAngleZ=-12 --param ParamBodyAngleX=3 \
  --param ParamEyeLOpen=1 --param ParamEyeROpen=1 --param ParamEyeBallX=0.2 \
  --param ParamMouthForm=1 --param ParamMouthOpenY=0.35 --param ParamCheek=0.7 \
  examples/vantorchan/vantorchan.model3.json docs/demo-model.png
