#!/usr/bin/env bash
# Start-up to the first frame as whole processes: the game headless until its
# game scene has run a frame, from an empty data folder each run, beside a bare
# SDL window that presents one frame with a software renderer, on the video
# driver SDL_VIDEODRIVER names (offscreen unless set). Needs hyperfine and a
# C compiler with SDL2's development files.
# Usage: scripts/startup-bench.sh [ZOOMTOWN_BINARY] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/release/zoomtown}
runs=${2:-30}
# The loader hands over to the game scene on frame 15; frame 16 is the game's first.
frames=16
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/bare.c" <<'C'
#include <SDL.h>
int main(int argc, char** argv) {
  (void)argc, (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
C
# shellcheck disable=SC2046
cc -O2 -o "$work/bare" "$work/bare.c" $(sdl2-config --cflags --libs)
echo "video driver: $SDL_VIDEODRIVER"
hyperfine -N --warmup 3 --runs "$runs" --prepare "rm -rf $work/data" \
  -n "StartUp/ours" "$bin --headless --frames $frames --data-dir $work/data" \
  -n "StartUp/baseline" "$work/bare"
