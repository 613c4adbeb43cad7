#!/usr/bin/env bash
# Builds one fuzz target with clang and runs it. Usage:
#   scripts/fuzz.sh TARGET [libFuzzer options...]     e.g. scripts/fuzz.sh fuzz_moc -max_total_time=1800
# The target fuzz_<name> starts from its kept corpus, tests/**/fuzz/corpus/<name>,
# which receives nothing automatically; crashes land in $FUZZ_BUILD_DIR/artifacts/.
# FUZZ_BUILD_DIR (default build-fuzz) lets several targets build and run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [libFuzzer options...]}
shift
build=${FUZZ_BUILD_DIR:-build-fuzz}
bash scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_FUZZERS=ON -DVANTOR_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --target "$target"

kept=$(find tests -type d -path "*/fuzz/corpus/${target#fuzz_}" | head -n 1)
work=$build/corpus/$target
mkdir -p "$work" "$build/artifacts"
[ -n "$kept" ] && cp -n "$kept"/* "$work"/ 2>/dev/null || true
if [ "$target" = fuzz_moc ]; then
  cmake --build "$build" --target make_moc_seeds
  "$build/tests/mirell_core/fuzz/make_moc_seeds" "$work"
fi
exec "$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)" \
  -artifact_prefix="$build/artifacts/" -close_fd_mask=1 "$@" "$work"
