#!/usr/bin/env bash
# The web build in headless Chromium, served from 127.0.0.1: the bot plays the first levels
# (?autoplay&frames=N&report), the report the page writes into <pre id="report"> is checked, then
# the page is visited again with the same browser profile, as a reload, and must find the save the
# first visit left and the level it reached; a last visit has the page show the last frame it drew
# (?screenshot), which is checked and kept as a picture; last, presses by mouse and by finger reach
# the game through the page (tests/web, Playwright driving the same Chromium).
# Usage: scripts/web-test.sh BUILD_FOLDER [SCREENSHOT.png]
#   FRAMES (default 6000) frames of the first visit; MIN_LEVEL (default 1) the level index it must reach.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: scripts/web-test.sh BUILD_FOLDER [SCREENSHOT.png]}
build=$(cd "$build" && pwd)
screenshot=${2:-$build/web-test.png}
frames=${FRAMES:-6000}
min_level=${MIN_LEVEL:-1}
page=zoomtown.html

fail() {
  echo "web-test: FAIL: $*" >&2
  exit 1
}

[ -f "$build/$page" ] || fail "no $page in $build (build the web preset first)"
if ! command -v chromium >/dev/null; then
  bash "$root/scripts/setup.sh" "$root/scripts/packages-web.txt"
fi

work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$build" "$port" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  python3 -c "import urllib.request as u; u.urlopen('http://127.0.0.1:$port/$page')" 2>/dev/null && break
  sleep 0.1
done

profile="$work/profile"
# Headless Chromium keeps 143 px of the window's height for bars it does not draw: the page gets
# 540 x 960, the portrait frame's own size.
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --window-size=540,1103 --hide-scrollbars
  --enable-unsafe-swiftshader --enable-logging=stderr --v=0)
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)

# visit NAME QUERY FRAMES ACTION...: the page with the query, virtual time enough for the frames
# (at 60 a second) and the start, in the browser profile PROFILE (default: the one of the visits
# that reload); the browser's log goes to NAME.log.
visit() {
  local name=$1 query=$2 count=$3
  shift 3
  # The start (compiling the module, reading the browser storage) takes real time that virtual time may
  # run ahead of on a loaded machine, so the budget leaves it two minutes.
  local budget=$((count * 1000 / 60 + 120000))
  timeout 900 chromium "${flags[@]}" --user-data-dir="${PROFILE:-$profile}" --virtual-time-budget="$budget" \
    "$@" "http://127.0.0.1:$port/$page?$query" 2>"$work/$name.log" || {
    tail -20 "$work/$name.log" >&2
    fail "chromium failed on the $name visit"
  }
}

# report NAME: the JSON of the report node in NAME.html, after checking the title and exit status.
report() {
  python3 - "$work/$1.html" "$1" <<'PY' || { grep -i zoomtown "$work/$1.log" | tail -20 >&2; exit 1; }
import html, json, re, sys
page = open(sys.argv[1], encoding="utf-8").read()
name = sys.argv[2]
title = re.search(r"<title>(.*?)</title>", page, re.S)
node = re.search(r'<pre id="report"([^>]*)>(.*?)</pre>', page, re.S)
if not title or title.group(1) != "zoomtown: done":
    sys.exit(f"web-test: FAIL: the {name} visit did not end: title {title.group(1) if title else None!r}"
             + (f", page says {html.unescape(node.group(2))[:400]!r}" if node else ""))
status = re.search(r'data-status="(\d+)"', node.group(1))
if not status or status.group(1) != "0":
    sys.exit(f"web-test: FAIL: the {name} visit ended with status {status.group(1) if status else None}")
print(html.unescape(node.group(2)))
PY
}

visit first "autoplay&frames=$frames&report" "$frames" --accept-lang=en-US --dump-dom >"$work/first.html"
report first >"$work/first.json"
visit reload "frames=60&report" 60 --accept-lang=en-US --dump-dom >"$work/reload.html"
report reload >"$work/reload.json"

python3 - "$work/first.json" "$work/reload.json" "$frames" "$min_level" <<'PY'
import json, sys
first, reload = (json.load(open(path)) for path in sys.argv[1:3])
frames, min_level = int(sys.argv[3]), int(sys.argv[4])
problems = []
def expect(ok, what):
    if not ok:
        problems.append(what)
expect(first["frames"] == frames, f"first visit ran {first['frames']} frames, not {frames}")
expect(first["saveRecord"] == "fresh", f"first visit found a save ({first['saveRecord']}) in a new profile")
expect(first["activeLevel"] >= min_level, f"the bot reached level {first['activeLevel']}, not {min_level}")
expect(first["crossings"] > 0, "no vehicle crossed in the first visit")
expect(reload["saveRecord"] == "read", f"the reload found no save: {reload['saveRecord']}")
expect(reload["activeLevel"] == first["activeLevel"],
       f"the reload is at level {reload['activeLevel']}, the first visit left {first['activeLevel']}")
expect(reload["savePath"] == first["savePath"], "the two visits saved in different places")
for problem in problems:
    print("web-test: FAIL:", problem, file=sys.stderr)
if problems:
    sys.exit(1)
print(f"web-test: first visit {first['frames']} frames, level {first['activeLevel']}, "
      f"board {first['board']}, {first['crossings']} crossings; reload read the save at level "
      f"{reload['activeLevel']}")
PY

# A first launch takes the browser's language as the desktop takes LANG's, and a query's lang wins.
PROFILE="$work/ja" visit browser-ja "frames=30&report" 30 --accept-lang=ja --dump-dom >"$work/browser-ja.html"
report browser-ja >"$work/browser-ja.json"
PROFILE="$work/query-ja" visit query-ja "frames=30&report&lang=ja" 30 --accept-lang=en-US --dump-dom \
  >"$work/query-ja.html"
report query-ja >"$work/query-ja.json"
PROFILE="$work/query-en" visit query-en "frames=30&report&lang=en" 30 --accept-lang=ja --dump-dom \
  >"$work/query-en.html"
report query-en >"$work/query-en.json"
python3 - "$work/first.json" "$work/browser-ja.json" "$work/query-ja.json" "$work/query-en.json" <<'PY'
import json, sys
first, browser_ja, query_ja, query_en = (json.load(open(path))["language"] for path in sys.argv[1:5])
problems = []
if browser_ja == first:
    problems.append(f"a browser in Japanese started in the language of one in English ({first})")
if browser_ja != query_ja:
    problems.append(f"a browser in Japanese started in {browser_ja}, ?lang=ja in {query_ja}")
if query_en != first:
    problems.append(f"?lang=en in a browser in Japanese started in {query_en}, not {first}")
for problem in problems:
    print("web-test: FAIL:", problem, file=sys.stderr)
if problems:
    sys.exit(1)
print(f"web-test: languages: browser en-US {first}, browser ja {browser_ja}, ?lang=en over ja {query_en}")
PY

# The picture is the game's last frame, which the page shows as <img id="screenshot">.
visit picture "autoplay&frames=900&screenshot&report" 900 --dump-dom >"$work/picture.html"
report picture >/dev/null
python3 - "$work/picture.html" "$work/shot.png" <<'PY' || fail "the page shows no picture of the game"
import base64, re, struct, sys, zlib
page = open(sys.argv[1], encoding="utf-8").read()
found = re.search(r'<img id="screenshot" src="data:image/png;base64,([^"]+)"', page)
if not found:
    sys.exit("web-test: no <img id=\"screenshot\"> in the page")
data = base64.b64decode(found.group(1))
open(sys.argv[2], "wb").write(data)
width, height = struct.unpack(">II", data[16:24])
chunks, at = b"", 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        chunks += data[at + 8:at + 8 + length]
    at += 12 + length
pixels = zlib.decompress(chunks)
# The portrait frame (the canvas rounds its size down), and more than a blank or one-colour one.
if abs(width / height - 9 / 16) > 0.01 or len(set(pixels[::97])) <= 16:
    sys.exit(f"web-test: the picture is {width}x{height} with {len(set(pixels[::97]))} byte values")
PY
cp "$work/shot.png" "$screenshot"
echo "web-test: screenshot $screenshot"

# Presses as the browser delivers them, by mouse and by finger, through a letterboxed canvas.
if ! command -v npm >/dev/null; then
  printf 'nodejs\nnpm\n' >"$work/packages-node.txt"
  bash "$root/scripts/setup.sh" "$work/packages-node.txt"
fi
npm ci --prefix "$root/tests/web" --no-audit --no-fund >/dev/null
node "$root/tests/web/input.js" "http://127.0.0.1:$port/$page" || fail "a press did not reach the game"
echo "web-test: passed"
