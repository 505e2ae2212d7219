#pragma once
// The frame loop of the program, in a window or headless.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/cli.h"
#include "app/game.h"
#include "app/press_queue.h"
#include "app/run_report.h"
#include "engine/backend/backend.h"
#include "engine/engine.h"

namespace app {

class Autoplay;

// One run, a frame at a time, so that a loop of the program's own (the
// desktop) or the browser's (the page) can drive it the same way.
class FrameLoop {
 public:
  // Opens the window (or not) and boots the game; null, with the reason on
  // standard error and the exit code in status, when there is no window.
  static std::unique_ptr<FrameLoop> Start(const Options& options, Game& game, int& status);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Input, the bot and the presses, a step and a render; false once the run
  // is over (the window closed, the frame count reached, a press unknown).
  bool Frame();
  // Waits for the next frame's time; a browser paces its frames itself.
  void Pace();
  // Ends the run: the game quits, the screenshot and the report are written;
  // returns the process exit code.
  int Finish();

 private:
  FrameLoop(const Options& options, Game& game);

  const Options& options_;
  Game& game_;
  engine::Engine engine_;
  std::unique_ptr<engine::Backend> backend_;
  std::unique_ptr<Autoplay> bot_;
  PressQueue presses_;
  bool pressTypesChecked_;
  RunReport report_;
  bool quit_ = false;
  std::optional<int> stopped_;  // the run ended before its end: this exit code, no report
};

// Runs until the window closes or the frame count is reached; returns the
// process exit code.
int Run(const Options& options, Game& game);

}  // namespace app
