#!/usr/bin/env bash
# Checks that every board of the play order past the first is a level a player
# can lose and the bot can win: left alone for a minute at its level it crashes
# in every seed, and the bot completes the level within two minutes in at least
# two seeds of three. Both play with the garage a returning player would own by
# that level: the types, cheapest first, that the goals of the levels before paid for.
# Prints one line a board and exits with 1 when a board fails.
# Usage: scripts/board-balance.sh ZOOMTOWN_BINARY
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:?usage: board-balance.sh ZOOMTOWN_BINARY}
seeds=(1 2 3)
alone_frames=3600  # 60 s
bot_frames=7200    # 120 s
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play OUT ARGS...: one headless run on a fresh data folder, its report in OUT.
play() {
  local out=$1; shift
  mkdir -p "$out.data"
  "$bin" --headless --data-dir "$out.data" --report "$out" "$@" 2>/dev/null
}

# field REPORT EXPR: a value of a report, EXPR in Python over the report r.
field() {
  python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' "$1" "$2"
}

mapfile -t order < <(python3 -c 'import json, sys; print(*json.load(open(sys.argv[1]))["boards"], sep="\n")' \
  "$root/assets/boards/play_order.json")

# What a returning player owns at each level: the goal of every level before was paid out as cash.
goals=()
for level in "${!order[@]}"; do
  play "$work/goal-$level" --level "$level" --frames 60
  goals+=("$(field "$work/goal-$level" 'r["goal"]')")
done
mapfile -t owned < <(python3 - "$root/assets/catalogue/carTypes.json" "${goals[@]}" <<'PY'
import json, sys
types = sorted(json.load(open(sys.argv[1]))['carTypes'], key=lambda t: t['id'])
cash, count = 0, sum(1 for t in types if t['price'] == 0)
for goal in map(int, sys.argv[2:]):
    print(count)
    cash += goal
    while count < len(types) and types[count]['price'] <= cash:
        cash -= types[count]['price']
        count += 1
PY
)

printf '%-6s %-5s %-5s %-12s %-12s %s\n' board level types crashes-alone bot-complete verdict
failed=0
for level in "${!order[@]}"; do
  [ "$level" -gt 0 ] || continue
  board=${order[$level]}
  garage=(--level "$level" --owned-types "${owned[$level]}")
  for seed in "${seeds[@]}"; do
    play "$work/alone-$level-$seed" "${garage[@]}" --frames "$alone_frames" --seed "$seed" &
    play "$work/bot-$level-$seed" "${garage[@]}" --autoplay --frames "$bot_frames" --seed "$seed" &
  done
  wait
  crashes=() completes=() lost=0 won=0
  for seed in "${seeds[@]}"; do
    n=$(field "$work/alone-$level-$seed" 'r["crashes"]')
    crashes+=("$n"); [ "$n" -gt 0 ] && lost=$((lost + 1))
    # The level counts as won when a run at it completed within the time, after a retry too.
    done_=$(field "$work/bot-$level-$seed" \
      "int(any(x['level'] == $level and x['outcome'] == 'complete' for x in r['runs']))")
    completes+=("$done_"); won=$((won + done_))
  done
  verdict=OK
  if [ "$lost" -lt ${#seeds[@]} ] || [ "$won" -lt 2 ]; then verdict=FAIL; failed=1; fi
  printf '%-6s %-5s %-5s %-12s %-12s %s\n' "$board" "$level" "${owned[$level]}" \
    "$(IFS=,; echo "${crashes[*]}")" "$(IFS=,; echo "${completes[*]}")" "$verdict"
done
exit "$failed"
