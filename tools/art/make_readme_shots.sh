#!/usr/bin/env bash
# Retakes the README's pictures of the screens and of the themes in a real window
# (under xvfb when there is no display): make_readme_shots.sh BUILD_FOLDER [OUT_FOLDER]
set -euo pipefail
build=${1:?usage: make_readme_shots.sh BUILD_FOLDER [OUT_FOLDER]}
out=${2:-$(dirname "$0")/../../docs}
game="$build/zoomtown"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

window() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

# shot NAME SETTINGS_JSON ARGS...: a fresh data folder each, with a settings file when one is given.
shot() {
  local name=$1 settings=$2
  shift 2
  local data="$work/$name"
  mkdir -p "$data"
  [ -n "$settings" ] && printf '%s\n' "$settings" > "$data/settings.json"
  window "$game" --data-dir "$data" "$@" --screenshot "$out/$name.png" > /dev/null 2>&1
  echo "$out/$name.png"
}

# The first play's three panels: the bot would tap through them, so the taps are scripted.
shot tutorial_1 "" --frames 240
shot tutorial_2 "" --press 200:car:0 --frames 720
shot tutorial_3 "" --press 200:car:0 --press 730:car:0 --frames 1080

shot settings '{"debugActive": true}' --level 2 --press 60:openSettings --frames 120
shot debug_menu '{"debugActive": true}' --level 2 --press 60:openSettings --press 61:debugOpen --frames 120

consent='{"askConsentAtLaunch": true, "consentRegion": true}'
shot consent_1 "$consent" --frames 60
shot consent_2 "$consent" --press 30:gdprMoreInfo --frames 60
shot consent_3 "$consent" --press 30:gdprMoreInfo --press 31:gdprMoreInfo2 --frames 60
shot consent_4 "$consent" --press 30:gdprMoreInfo --press 31:gdprMoreInfo2 --press 32:gdprAnalytics \
  --press 33:gdprPlay2 --frames 60

# Mid-run, one board of each theme, the bot playing.
for board in 10 16 38 39 40 36; do
  shot "theme_$board" "" --level 5 --board "$board" --autoplay --seed 2 --frames 700
done
