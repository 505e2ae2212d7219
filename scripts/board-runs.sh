#!/usr/bin/env bash
# One autoplay run per board and seed; prints what each run did, one line a
# run, so two builds can be compared with diff.
# Usage: [LEVEL=N] scripts/board-runs.sh [ZOOMTOWN_BINARY] [FRAMES] [SEEDS...]
# LEVEL (default 0) is the saved level each run plays at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/zoomtown}
frames=${2:-7200}
level=${LEVEL:-0}
shift $(( $# > 2 ? 2 : $# ))
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-6s %-5s %9s %7s %6s %5s %5s\n' board seed crossings crashes score taps sent
for file in "$root"/assets/boards/board_*.tmj; do
  id=$(basename "$file" .tmj); id=${id#board_}
  echo "$id"
done | sort -n | while read -r id; do
  for seed in "${seeds[@]}"; do
    data="$work/$id-$seed"; mkdir -p "$data"
    "$bin" --headless --autoplay --board "$id" --frames "$frames" --seed "$seed" --level "$level" \
      --data-dir "$data" --report "$data/report.json" 2>/dev/null
    python3 - "$data/report.json" "$id" "$seed" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
print(f"{sys.argv[2]:<6} {sys.argv[3]:<5} {r['crossings']:>9} {r['crashes']:>7} {r['score']:>6} {r['taps']:>5} {r['vehiclesSent']:>5}")
PY
  done
done
