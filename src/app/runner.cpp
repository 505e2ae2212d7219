#include "app/runner.h"

#include <chrono>
#include <iostream>
#include <optional>

#include "app/autoplay.h"
#include "app/press_queue.h"
#include "app/press_target.h"
#include "app/run_report.h"
#include "engine/backend/backend.h"
#include "engine/core/log.h"
#include "engine/engine.h"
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

int Run(const Options& options, Game& game) {
  engine::Engine engine({.seed = options.seed});
  std::unique_ptr<engine::Backend> backend;
  if (options.headless) {
    backend = engine::MakeHeadlessBackend(engine.resources());
  } else {
    try {
      backend = engine::MakeWindowBackend(engine.resources());
    } catch (const engine::NoDisplay& problem) {
      std::cerr << "zoomtown: " << problem.what() << " (use --headless to run without a window)\n";
      return 1;
    }
    if (options.audioOut.empty()) engine.audio().OpenDevice();
  }
  if (!options.audioOut.empty() && !engine.audio().OpenWaveFile(options.audioOut)) return 1;
  game.Boot(engine);

  std::optional<Autoplay> bot;
  if (options.autoplay) bot.emplace();
  PressQueue presses(options.presses);
  bool pressTypesChecked = options.presses.empty();
  RunReport report;
  report.seed = options.seed;
  bool quit = false;
  while (!quit) {
    const std::uint64_t frame = engine.clock().frameCount + 1;
    if (options.frames && frame > *options.frames) break;
    if (!PressTypesKnown(game, presses, pressTypesChecked)) return 2;
    engine::WindowEvents events;
    backend->Poll(events);
    if (events.paused) game.OnPause(*events.paused);
    if (events.focus) game.OnFocus(*events.focus);
    quit = events.quit;
    for (const Tap& tap : options.taps)
      if (tap.frame == frame) PressAt({tap.x, tap.y}, events.pointer);
    if (presses.Due(frame))
      presses.Decide(frame, PressTargets(engine.scene(), engine.pointer()), events.pointer);
    if (bot) bot->Decide(engine.scene(), events.pointer);
    const auto updateStart = Clock::now();
    engine.Step(events.pointer, events.keys, events.wheel);
    report.update.Add(MicrosSince(updateStart));

    const bool last = quit || (options.frames && frame == *options.frames);
    // Headless runs draw only the frame a screenshot needs.
    if (!backend->headless() || (last && !options.screenshot.empty())) {
      const auto renderStart = Clock::now();
      backend->Render(engine.scene());
      report.render.Add(MicrosSince(renderStart));
    }
    backend->Pace(engine.clock().targetFrameRate);
  }
  game.OnQuit();
  // The events the game sent last must be in the file before the run counts them.
  platform::analytics().Flush();
  report.analyticsEvents = platform::analytics().eventsWritten();

  int status = 0;
  if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot)) {
    engine::log::Error("cannot write the screenshot " + options.screenshot.string());
    status = 1;
  }
  report.pressesMissed = presses.Missed();
  // A press that never happened leaves the run short of what the line asked for.
  if (status == 0 && !report.pressesMissed.empty()) status = 3;
  report.frames = engine.clock().frameCount;
  report.gameSeconds = engine.clock().time;
  game.Report(report.game);
  if (!options.report.empty() && !report.Write(options.report)) {
    engine::log::Error("cannot write the report " + options.report);
    status = 1;
  }
  return status;
}

}  // namespace app
