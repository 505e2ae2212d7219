// Start-up to the first frame: the game run headless, from a new engine and
// an empty data folder until the game scene has run a frame, beside a bare
// SDL window with a software renderer presenting its first frame on the
// video driver SDL_VIDEODRIVER names (dummy unless set). Both pay their whole
// set-up on every iteration (the game's picture sizes are forgotten, SDL's
// video is started anew); tearing down is left off the clock.
#include <stdlib.h>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/zoomtown_game.h"
#include "engine/backend/backend.h"
#include "engine/caches.h"
#include "engine/engine.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// The loader waits a few frames for the game scene; far fewer than this.
constexpr int kMostFrames = 120;

std::filesystem::path EmptyFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zoomtown-startup-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// One game start-up; it is torn down once the clock is stopped.
struct Started {
  engine::Engine engine{{.seed = 1}};
  std::unique_ptr<engine::Backend> backend = engine::MakeHeadlessBackend(engine.resources());
  app::ZoomtownGame game;
  explicit Started(const std::filesystem::path& data) : game(data) {}
};

void StartUpOurs(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = EmptyFolder();
    if (data.empty()) return state.SkipWithError("no temporary folder");
    state.ResumeTiming();
    engine::ResetCaches();
    auto started = std::make_unique<Started>(data);
    started->game.Boot(started->engine);
    int frames = 0;
    while (started->engine.scene().name() != "Game" && ++frames < kMostFrames) started->engine.Step({});
    started->engine.Step({});  // the game scene's first frame
    state.PauseTiming();
    started.reset();
    std::filesystem::remove_all(data);
    if (frames == kMostFrames) return state.SkipWithError("the game scene never started");
    state.ResumeTiming();
  }
}

void StartUpBaseline(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  for (auto _ : state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Zoomtown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
    }
    state.PauseTiming();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!renderer) return state.SkipWithError("no window or renderer");
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(StartUpOurs)->Name("StartUp/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpBaseline)->Name("StartUp/baseline")->Unit(benchmark::kMillisecond);
