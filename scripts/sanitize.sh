#!/usr/bin/env bash
# Builds the whole suite with the address and undefined-behaviour sanitizers into
# build-sanitize/ and runs it; any report fails the test that caused it. Extra
# arguments go to ctest (e.g. -R tst_main_window).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SANITIZE_BUILD_DIR:-build-sanitize}
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=ON \
  -DVANTOR_BUILD_BENCHMARKS=OFF >/dev/null
# Memory errors and undefined behaviour stop the program. Leak reports are off: Qt's
# platform plugins and the system's OpenGL keep memory until the process ends, and
# their shallow stacks cannot be told from ours.
export ASAN_OPTIONS="detect_leaks=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake --build "$build" --parallel "$(nproc)"
# The package test builds the product alone, without the sanitizers: here it would
# check nothing the plain suite has not.
exec bash scripts/run-tests.sh "$build" -LE package "$@"
