#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for SECONDS each, two
# at a time (FUZZ_JOBS sets how many). Fails on any crash, leak, timeout or
# running out of memory; prints each target's executions and coverage.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, every target)
# Inputs found stay in build/fuzz/fuzz/runs/<target>/corpus for the next run;
# a failing input is written beside it as crash-*, leak-*, timeout-* or oom-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
jobs=${FUZZ_JOBS:-2}
cd "$root"

bash scripts/setup.sh  # clang 16 and its runtimes are in packages.txt
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_all

runs=$build/fuzz/runs
mkdir -p "$runs"
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}${symbolizer:+:external_symbolizer_path=$symbolizer}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target: fuzz_<name> <seeds> <dictionary or -> <timeout>, from fuzz_targets.txt.
run_one() {
  local target=$1 seeds=$2 dict=$3 timeout=$4
  local dir="$runs/$target"
  mkdir -p "$dir/corpus"
  local args=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 -print_final_stats=1
              -artifact_prefix="$dir/")
  [ "$dict" = - ] || args+=(-dict="$dict")
  local status=0
  "$build/fuzz/$target" "${args[@]}" "$dir/corpus" "$seeds" >"$dir/log" 2>&1 || status=$?
  local execs cov
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$dir/log" | tail -1)
  if [ "$status" -eq 0 ]; then
    printf '%-20s ok     %10s executions  %s  %ss\n' "$target" "${execs:-?}" "${cov:-?}" "$seconds"
  else
    printf '%-20s FAILED %10s executions  %s  (exit %s; see %s)\n' "$target" "${execs:-?}" "${cov:-?}" \
      "$status" "$dir/log"
    grep -m3 -E 'ERROR: |broken: |runtime error|Test unit written' "$dir/log" | sed 's/^/    /'
  fi
  return "$status"
}
export -f run_one
export build runs seconds

list=$build/fuzz/fuzz_targets.txt
if [ $# -gt 0 ]; then
  pattern=$(printf '^fuzz_%s \\|' "$@")
  lines=$(grep -e "${pattern%\\|}" "$list" || true)
else
  lines=$(cat "$list")
fi
[ -n "$lines" ] || { echo "fuzz.sh: no such target: $*" >&2; exit 2; }
echo "fuzzing $(wc -l <<<"$lines") targets for ${seconds}s each, $jobs at a time"
status=0
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <<<"$lines" || status=$?
[ "$status" -eq 0 ] && echo "fuzz: no crash, leak or timeout" || echo "fuzz: failures above"
exit "$status"
