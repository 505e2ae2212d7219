#!/bin/sh
# Draws every board of the play order, in order, on one sheet, docs/boards.png, each labelled with its
# level and board id, so the rise in difficulty can be read at a glance.
# Usage: tools/art/make_board_sheet.sh BUILD_FOLDER   (needs zoomtown-boards built there and ImageMagick)
# Run by hand; the output is committed.
set -eu
build=${1:?usage: make_board_sheet.sh BUILD_FOLDER}
root=$(cd "$(dirname "$0")/../.." && pwd)
# A font of the packages the game installs, so the labels look the same on every machine.
font=/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf
columns=8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
level=1
for id in $(tr -c '0-9' ' ' < "$root/assets/boards/play_order.json"); do
  "$build/zoomtown-boards" --render "$id" "$work/board.png"
  convert "$work/board.png" -resize 180x320 -gravity north -background '#20242a' -splice 0x28 \
    -font "$font" -pointsize 17 -fill white -annotate +0+4 "level $level  ·  board $id" \
    "$work/$(printf '%03d' "$level").png"
  level=$((level + 1))
done
montage "$work"/[0-9][0-9][0-9].png -tile "${columns}x" -geometry +6+6 -background '#20242a' \
  -depth 8 -strip -define png:exclude-chunks=date,time "$root/docs/boards.png"
