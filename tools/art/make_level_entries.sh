#!/bin/sh
# Renders the level select's entry pictures, assets/sprites/levels/levelEntry_<id>.png, from the board
# files of the play order and the exclusive list, so a changed board gets a matching picture.
# Usage: tools/art/make_level_entries.sh BUILD_FOLDER   (needs zoomtown-boards built there and ImageMagick)
# Run by hand; the output is committed.
set -eu
build=${1:?usage: make_level_entries.sh BUILD_FOLDER}
root=$(cd "$(dirname "$0")/../.." && pwd)
boards="$root/assets/boards"
out="$root/assets/sprites/levels"
# Small enough to read ahead many at once, the camera's 9:16 frame kept.
size=160x284
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
ids=$(cat "$boards/play_order.json" "$boards/exclusive_boards.json" | tr -c '0-9' ' ')
for id in $ids; do
  "$build/zoomtown-boards" --render "$id" "$work/board.png"
  convert "$work/board.png" -resize "$size!" -strip -define png:exclude-chunks=date,time "$out/levelEntry_$id.png"
done
