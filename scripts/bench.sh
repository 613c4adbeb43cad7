#!/usr/bin/env bash
# Builds the benchmarks in Release into build-bench/, runs every benchmark program
# pinned to one core (5 repetitions, medians) and prints the performance table:
# each row with its baseline and their ratio.
#   scripts/bench.sh [--jobs N] [--cpu N]
# The benchmarks' own results stay in build-bench/bench-results/ (JSON, one file
# per program).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cpu=$(($(nproc) - 1))
while [ $# -gt 0 ]; do
  case "$1" in
  --jobs) jobs="$2"; shift 2 ;;
  --cpu) cpu="$2"; shift 2 ;;
  *)
    echo "bench.sh: unknown option '$1' (known: --jobs N, --cpu N)" >&2
    exit 2
    ;;
  esac
done

build=build-bench
results="$build/bench-results"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOR_BUILD_BENCHMARKS=ON "${launcher[@]}" >/dev/null
# Every target of the bench/ folder; programs that land there later are built too.
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\(bench_[A-Za-z0-9_]*\):.*/\1/p' | sort -u)
if [ ${#targets[@]} -eq 0 ]; then
  echo "bench.sh: no benchmark targets in $build" >&2
  exit 1
fi
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" benchmark_table

# Programs that draw need a display: a virtual one when there is none, its files in
# a folder of this run's, removed afterwards.
scratch=$(mktemp -d "$PWD/$build/bench-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
display=()
if [ -z "${DISPLAY:-}" ]; then
  display=(env TMPDIR="$scratch" xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp")
fi

rm -rf "$results"
mkdir -p "$results"
status=0
while IFS= read -r program; do
  name=$(basename "$program")
  echo "Running $name on core $cpu" >&2
  if ! "${display[@]}" taskset -c "$cpu" "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$PWD/$results/$name.json" --benchmark_out_format=json >"$scratch/$name.log" 2>&1; then
    echo "bench.sh: $name failed:" >&2
    tail -n 20 "$scratch/$name.log" >&2
    status=1
  fi
done < <(find "$build/bench" -type f -perm -u+x -name 'bench_*' | sort)

"$build/bench/table/benchmark_table" "$results"
exit $status
