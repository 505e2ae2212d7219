#!/usr/bin/env bash
# Kills an autoplaying game with SIGKILL at random moments, ROUNDS times, and
# checks after every kill that the next launch reads a whole record (not a
# fresh, mended or set-aside one) and that no file was set aside.
# Usage: [ZOOMTOWN=BINARY] [BOARD=ID] [MOST_DELAY_MS=N] scripts/crash-safety.sh [ROUNDS]
# BOARD (default 1) is a board the bot loses quickly: every game over and retry saves.
# A kill "inside a save" is one that left the save's temporary file behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${ZOOMTOWN:-$root/build/release/zoomtown}
rounds=${1:-1000}
board=${BOARD:-1}
most_delay_ms=${MOST_DELAY_MS:-400}
# Enough frames for the loader to hand over to the game, which reads the save.
check_frames=30
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/coresavernew3.gd"
mkdir -p "$data"

# Where the run report says how the launch found its record.
save_record() {
  sed -n 's/^ *"saveRecord": *"\([a-z-]*\)".*/\1/p' "$1"
}

# The first launch writes the record the rounds start from.
"$bin" --headless --frames "$check_frames" --data-dir "$data" 2>/dev/null
[ -f "$save" ] || { echo "crash-safety: the first launch wrote no save file" >&2; exit 1; }

inside=0 unreadable=0 set_aside=0
for ((round = 1; round <= rounds; ++round)); do
  "$bin" --headless --autoplay --board "$board" --frames 100000000 --seed "$round" --data-dir "$data" \
    >/dev/null 2>&1 &
  child=$!
  sleep "$(printf '%d.%03d' $((RANDOM % most_delay_ms / 1000)) $((RANDOM % most_delay_ms % 1000)))"
  kill -KILL "$child" 2>/dev/null || { echo "round $round: the game ended before its kill" >&2; exit 1; }
  wait "$child" 2>/dev/null || true
  [ -e "$save.tmp" ] && inside=$((inside + 1))

  "$bin" --headless --frames "$check_frames" --data-dir "$data" --report "$work/report.json" 2>"$work/log.txt" || true
  found=$(save_record "$work/report.json")
  if [ "$found" != read ]; then
    unreadable=$((unreadable + 1))
    echo "round $round: the save file was found ${found:-(no report)}" >&2
    cat "$work/log.txt" >&2
  fi
  aside=$(find "$data" -name 'coresavernew3.gd.damaged-*' | wc -l)
  if [ "$aside" -gt 0 ]; then
    set_aside=$((set_aside + aside))
    echo "round $round: $aside file(s) set aside" >&2
    find "$data" -name 'coresavernew3.gd.damaged-*' -delete
  fi
  rm -f "$work/report.json"
done

echo "rounds $rounds"
echo "kills inside a save $inside"
echo "unreadable files $unreadable"
echo "set-aside files $set_aside"
[ "$unreadable" -eq 0 ] && [ "$set_aside" -eq 0 ]
