#!/usr/bin/env bash
# N autoplay runs of the sanitizer build, JOBS at a time, each in a data folder
# of its own, from the first level. Run i plays FRAMES * (1 + 3i / (N - 1))
# frames, so the last runs play four times as long, and as many more levels, as
# the first. Fails on any sanitizer report, a run that does not end cleanly, or
# a peak memory that grows with the play: the median peak of the last quarter of
# the runs may exceed the first quarter's by at most TOLERANCE_PERCENT.
# Freed memory is held back 16 MiB at most (ASan's default is 256 MiB, which
# alone would grow with the play). Runs of the same length differ by 1 to 2% and
# four times the levels add about 3% (the boards reached); 10% leaves room for
# both, and a leak of a board's objects per level exceeds it.
# Usage: [ZOOMTOWN=BINARY] [JOBS=6] [FRAMES=10000] [TOLERANCE_PERCENT=10] scripts/soak.sh N
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:?usage: scripts/soak.sh N}
[ "$runs" -ge 4 ] || { echo "soak: N must be at least 4 (a quarter of the runs at least one)" >&2; exit 2; }
export bin=${ZOOMTOWN:-$root/build/asan/zoomtown}
export frames=${FRAMES:-10000} runs
jobs=${JOBS:-6}
tolerance=${TOLERANCE_PERCENT:-10}
export work
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Leaks count as reports; the others stop the run at the first one.
run_one() {
  local i=$1 run="$work/$1"
  mkdir -p "$run/data"
  echo $((frames + 3 * frames * i / (runs - 1))) >"$run/frames"
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=16 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    /usr/bin/time -f '%M' -o "$run/peak-kb" \
    "$bin" --headless --autoplay --frames "$(cat "$run/frames")" --seed $((i + 1)) \
    --data-dir "$run/data" --report "$run/report.json" >/dev/null 2>"$run/log.txt" && status=0 || status=$?
  echo "$status" >"$run/status"
}
export -f run_one
seq 0 $((runs - 1)) | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failures=0
printf '%-4s %-7s %-7s %-9s %s\n' run frames levels peak-MiB result
for ((i = 0; i < runs; ++i)); do
  run="$work/$i"
  result=ok
  if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$run/log.txt"; then
    result="sanitizer report"
  elif [ "$(cat "$run/status")" != 0 ]; then
    result="exit status $(cat "$run/status")"
  fi
  reached=$(sed -n 's/^ *"activeLevel": *\([0-9]*\).*/\1/p' "$run/report.json" 2>/dev/null || true)
  peak=$(tail -n 1 "$run/peak-kb")
  printf '%-4s %-7s %-7s %-9s %s\n' "$i" "$(cat "$run/frames")" "${reached:-?}" "$((peak / 1024))" "$result"
  if [ "$result" != ok ]; then
    failures=$((failures + 1))
    grep -E -A12 'ERROR: |runtime error:' "$run/log.txt" | head -n 30 >&2 || true
  fi
  echo "$peak" >>"$work/peaks"
done

# Medians in KiB of the first and last quarter, in run order.
quarter=$((runs / 4))
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
first=$(head -n "$quarter" "$work/peaks" | median)
last=$(tail -n "$quarter" "$work/peaks" | median)
growth=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.1f", (b - a) * 100 / a }')
echo "runs $runs, failed $failures"
echo "median peak, first quarter $((first / 1024)) MiB, last quarter $((last / 1024)) MiB, growth ${growth}% (allowed ${tolerance}%)"
grown=$(awk -v g="$growth" -v t="$tolerance" 'BEGIN { print (g > t) ? 1 : 0 }')
[ "$failures" -eq 0 ] && [ "$grown" -eq 0 ]
