/*
 * Drives a run from start to exit code. Start picks the backend and the audio output and boots the
 * game, Run then alternates Frame and Pace until Frame returns false, and Finish settles the
 * reports. Within a frame, the window, the command line's taps and presses, and the bot all add to
 * one list of pointer events, which the engine takes in a single step. The exit code is 1 for a
 * failed start or output file, 2 for an unknown press type and 3 for presses that never happened.
 */
#include "app/runner.h"

#include <chrono>
#include <iostream>

#include "app/autoplay.h"
#include "app/press_target.h"
#include "engine/core/log.h"
#include "platform/services/analytics.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// A type no button or command has is a mistake on the command line, found
// once the game can tell its types; true when the run may go on.
bool PressTypesKnown(const Game& game, const PressQueue& presses, bool& checked) {
  // Already set by the constructor when the line has no presses. While the game cannot name its
  // types yet, it stays false and the next frame asks again.
  if (checked) return true;
  const auto known = game.ButtonTypes();
  if (!known) return true;
  checked = true;
  const auto unknown = presses.Unknown(*known);
  if (!unknown) return true;
  std::cerr << "zoomtown: --press " << PressName(*unknown) << ": no button or command has the type "
            << unknown->type << "\n";
  return false;
}

}  // namespace

// Options and game are held by reference, so both must outlive the loop.
FrameLoop::FrameLoop(const Options& options, Game& game)
    : options_(options),
      game_(game),
      engine_({.seed = options.seed}),
      presses_(options.presses),
      pressTypesChecked_(options.presses.empty()) {
  report_.seed = options.seed;
}

// Defined here because destroying bot_ needs the complete Autoplay type, which the header only
// declares.
FrameLoop::~FrameLoop() = default;

std::unique_ptr<FrameLoop> FrameLoop::Start(const Options& options, Game& game, int& status) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<FrameLoop> loop(new FrameLoop(options, game));
  engine::Engine& engine = loop->engine_;
  if (options.headless) {
    loop->backend_ = engine::MakeHeadlessBackend(engine.resources());
  } else {
    try {
      loop->backend_ = engine::MakeWindowBackend(engine.resources());
    } catch (const engine::NoDisplay& problem) {
      std::cerr << "zoomtown: " << problem.what() << " (use --headless to run without a window)\n";
      status = 1;
      return nullptr;
    }
    // The device is opened only for a window whose sound does not go to a wave file.
    if (options.audioOut.empty()) engine.audio().OpenDevice();
  }
  if (!options.audioOut.empty() && !engine.audio().OpenWaveFile(options.audioOut)) {
    status = 1;
    return nullptr;
  }
  game.Boot(engine);
  if (options.autoplay) loop->bot_ = std::make_unique<Autoplay>();
  return loop;
}

bool FrameLoop::Frame() {
  if (quit_) return false;
  // The number of the frame about to run, counted from 1: with a limit of 600, frame 600 still
  // runs and 601 ends the loop.
  const std::uint64_t frame = engine_.clock().frameCount + 1;
  if (options_.frames && frame > *options_.frames) return false;
  if (!PressTypesKnown(game_, presses_, pressTypesChecked_)) {
    stopped_ = 2;
    return false;
  }
  engine::WindowEvents events;
  backend_->Poll(events);
  if (events.paused) game_.OnPause(*events.paused);
  if (events.focus) game_.OnFocus(*events.focus);
  // A quit still lets this frame step and render; the next call returns false.
  quit_ = events.quit;
  for (const Tap& tap : options_.taps)
    if (tap.frame == frame) PressAt({tap.x, tap.y}, events.pointer);
  // Asked first because building PressTargets searches the whole scene for buttons.
  if (presses_.Due(frame))
    presses_.Decide(frame, PressTargets(engine_.scene(), engine_.pointer()), events.pointer);
  if (bot_) bot_->Decide(engine_.scene(), events.pointer);
  const auto updateStart = Clock::now();
  engine_.Step(events.pointer, events.keys, events.wheel);
  report_.update.Add(MicrosSince(updateStart));

  const bool last = quit_ || (options_.frames && frame == *options_.frames);
  // Headless runs draw only the frame a screenshot needs.
  if (!backend_->headless() || (last && !options_.screenshot.empty())) {
    const auto renderStart = Clock::now();
    backend_->Render(engine_.scene());
    report_.render.Add(MicrosSince(renderStart));
  }
  return true;
}

void FrameLoop::Pace() { backend_->Pace(engine_.clock().targetFrameRate); }

int FrameLoop::Finish() {
  // An unknown press type skips OnQuit as well as the output files.
  if (stopped_) return *stopped_;
  game_.OnQuit();
  // The events the game sent last must be in the file before the run counts them.
  platform::analytics().Flush();
  report_.analyticsEvents = platform::analytics().eventsWritten();

  int status = 0;
  if (!options_.screenshot.empty() && !backend_->SaveScreenshot(options_.screenshot)) {
    engine::log::Error("cannot write the screenshot " + options_.screenshot.string());
    status = 1;
  }
  report_.pressesMissed = presses_.Missed();
  // A press that never happened leaves the run short of what the line asked for.
  if (status == 0 && !report_.pressesMissed.empty()) status = 3;
  report_.frames = engine_.clock().frameCount;
  report_.gameSeconds = engine_.clock().time;
  game_.Report(report_.game);
  // A failed write gives 1 even where missed presses had set 3.
  if (!options_.report.empty() && !report_.Write(options_.report)) {
    engine::log::Error("cannot write the report " + options_.report);
    status = 1;
  }
  return status;
}

int Run(const Options& options, Game& game) {
  int status = 0;
  const std::unique_ptr<FrameLoop> loop = FrameLoop::Start(options, game, status);
  if (!loop) return status;
  while (loop->Frame()) loop->Pace();
  return loop->Finish();
}

}  // namespace app
