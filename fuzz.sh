#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with clang and libFuzzer into
# build/fuzz and runs them side by side, one per core, each for SECONDS
# (default 60) over its corpus in tests/data/fuzz/<target>/, to which new
# inputs are added. A crash, leak, timeout or out-of-memory stops that
# target and leaves the input in build/fuzz/findings/<target>/. The closing
# note gives each target's executions and corpus size.
#   ./fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")"

seconds=${1:-60}
shift || true
./tools/install-deps.sh --fuzz

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets <"$build/fuzz-targets.txt"
fi
logs="$build/logs"
findings="$build/findings"
mkdir -p "$logs"

# No input may take more than 10 s or hold more than 2 GB, nor ask for more
# than 512 MB at once: more is a bomb, reported as out-of-memory.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/leaks.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run() {
  local target=$1
  mkdir -p "$findings/$target"
  "$build/tests/fuzz/fuzz_$target" "tests/data/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -print_final_stats=1 -artifact_prefix="$findings/$target/" >"$logs/$target.log" 2>&1
}

# One target per core; more targets than cores run in turns.
cores=$(nproc)
status=0
for ((i = 0; i < ${#targets[@]}; i += cores)); do
  pids=()
  for target in "${targets[@]:i:cores}"; do
    run "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
done

printf '\n%-20s %14s %10s  %s\n' target executions corpus result
for target in "${targets[@]}"; do
  log="$logs/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  corpus=$(find "tests/data/fuzz/$target" -type f | wc -l)
  result=ok
  if grep -q -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY:|promise broken' "$log"; then
    result="FAILED, see $log and $findings/$target/"
  fi
  printf '%-20s %14s %10s  %s\n' "$target" "$runs" "$corpus" "$result"
done
exit $status
