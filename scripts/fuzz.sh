#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one. Usage:
#   scripts/fuzz.sh TARGET [libFuzzer options...]     e.g. scripts/fuzz.sh fuzz_moc -max_total_time=1800
# The kept corpus of the target (tests/**/fuzz/corpus) is the starting point and
# receives nothing automatically; crashes land in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [libFuzzer options...]}
shift
bash scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_FUZZERS=ON -DVANTOR_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build-fuzz --target "$target" make_moc_seeds

case "$target" in
  fuzz_moc) kept=tests/mirell_core/fuzz/corpus ;;
  *) kept=$(dirname "$(grep -rl "add_executable($target " --include=CMakeLists.txt tests)")/corpus ;;
esac
work=build-fuzz/corpus/$target
mkdir -p "$work" build-fuzz/artifacts
cp -n "$kept"/* "$work"/ 2>/dev/null || true
[ "$target" = fuzz_moc ] && build-fuzz/tests/mirell_core/fuzz/make_moc_seeds "$work"
exec "build-fuzz/$(cd build-fuzz && find . -name "$target" -type f -perm -u+x | head -n 1)" \
  -artifact_prefix=build-fuzz/artifacts/ -close_fd_mask=1 "$@" "$work"
