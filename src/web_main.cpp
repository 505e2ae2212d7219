// The game in a page: the browser drives the frames, the page's query gives
// the options the desktop takes on its command line, and the end of a run is
// shown in the page for a person or a headless browser to read.
#include <emscripten.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/query_options.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "platform/files/data_folder.h"
#include "platform/services/locale.h"
#include "platform/web/browser_language.h"
#include "platform/web/browser_storage.h"
#include "platform/web/page.h"

namespace {

// In the page's memory: shown in the page once the run ends.
const app::PageFiles kPageFiles = {"/tmp/zoomtown-report.json", "/tmp/zoomtown-screenshot.png"};
// A frame of the timer for every step of the game's clock.
constexpr int kTimedFramesPerSecond = static_cast<int>(1 / engine::Clock::kStep + 0.5);

struct PageRun {
  app::Options options;
  bool storageMounted = false;
  std::unique_ptr<app::ZoomtownGame> game;
  std::unique_ptr<app::FrameLoop> loop;
};

std::string ReadReport(const app::Options& options) {
  if (options.report.empty()) return {};
  std::ifstream in(options.report);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void End(const PageRun& run, int status) {
  emscripten_cancel_main_loop();
  platform::web::ShowRunEnd(ReadReport(run.options), status, run.options.screenshot);
}

// The game boots on the first frame after the stored save is in memory.
void Boot(PageRun& run) {
  run.game = std::make_unique<app::ZoomtownGame>(run.options.dataDir, app::SetupFrom(run.options));
  int status = 0;
  run.loop = app::FrameLoop::Start(run.options, *run.game, status);
  if (!run.loop) End(run, status);
}

void Frame(void* data) {
  PageRun& run = *static_cast<PageRun*>(data);
  try {
    if (run.loop) {
      if (!run.loop->Frame()) End(run, run.loop->Finish());
    } else if (!run.storageMounted ||
               platform::web::SaveFolderState() != platform::web::StorageState::Loading) {
      Boot(run);
    }
  } catch (const std::exception& problem) {
    emscripten_cancel_main_loop();
    engine::log::Error(std::string("zoomtown stopped: ") + problem.what());
    platform::web::ShowStopped(std::string("zoomtown stopped: ") + problem.what());
  }
}

}  // namespace

int main() {
  static PageRun run;
  const auto parsed = app::ParseQuery(platform::web::PageQuery(), kPageFiles);
  if (const auto* help = std::get_if<app::Help>(&parsed)) {
    platform::web::ShowRunEnd(help->text, 0, {});
    return 0;
  }
  if (const auto* error = std::get_if<app::UsageError>(&parsed)) {
    platform::web::ShowRunEnd("zoomtown: " + error->message, 2, {});
    return 2;
  }
  run.options = std::get<app::Options>(parsed);
  // As the desktop takes LANG: the browser's language, unless the query names one.
  platform::locale::SetSystemLanguage(run.options.language ? run.options.language
                                                           : platform::web::BrowserLanguage());
  if (const auto folder = platform::files::DefaultDataFolder()) {
    platform::web::MountSaveFolder(*folder);
    run.storageMounted = true;
  } else {
    engine::log::Warning("no save folder in the page: " + folder.error());
  }
  // A player's frames come at the browser's pace (0), which stops in a hidden tab or a headless
  // browser; a run of so many frames comes by a timer instead, which a headless browser's virtual
  // clock drives. 1: main never returns, the loop owns the run.
  emscripten_set_main_loop_arg(Frame, &run, run.options.frames ? kTimedFramesPerSecond : 0, 1);
  return 0;
}
