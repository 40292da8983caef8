#!/usr/bin/env bash
# Runs each libFuzzer target for a given time and prints its executions and
# findings. Builds the targets with clang in their own folder first.
#   bash scripts/fuzz.sh [seconds per target] [target...]
# Targets: levelfile highscore records levelnumber jpeg leveltext (default: all).
# PRISM_FUZZ_RUNS=N ends each target after N executions, or at the time
# limit if that comes first. Runs at the lowest priority (nice 19). New inputs go
# to <build>/corpus/<target>, findings to <build>/findings/<target>; a
# finding worth keeping belongs in fuzz/reproducers/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(levelfile highscore records levelnumber jpeg leveltext)
build=${PRISM_FUZZ_BUILD_DIR:-build-fuzz}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DPRISM_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --parallel 2 --target "${targets[@]/%/_fuzz}"

declare -A max_len=([levelfile]=20000)
printf '%-12s %8s %14s %10s %9s\n' target seconds executions per-second findings
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  log="$build/findings/$target.log"
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$findings/")
  [ -n "${max_len[$target]:-}" ] && options+=(-max_len="${max_len[$target]}")
  [ -n "${PRISM_FUZZ_RUNS:-}" ] && options+=(-runs="$PRISM_FUZZ_RUNS")
  before=$(find "$findings" -type f | wc -l)
  started=$(date +%s)
  nice -n 19 "$build/fuzz/${target}_fuzz" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || true
  took=$(( $(date +%s) - started ))
  after=$(find "$findings" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-12s %8s %14s %10s %9s\n' "$target" "$took" "${runs:-?}" \
    "$(( ${runs:-0} / (took > 0 ? took : 1) ))" "$((after - before))"
done
