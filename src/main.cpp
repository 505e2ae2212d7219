#include <exception>
#include <iostream>
#include <string>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "engine/core/log.h"
#include "platform/services/locale.h"

namespace {

int Play(int argc, char** argv) {
  const auto parsed = app::ParseCommandLine({argv + 1, argv + argc});
  if (const auto* help = std::get_if<app::Help>(&parsed)) {
    std::cout << help->text;
    return 0;
  }
  if (const auto* error = std::get_if<app::UsageError>(&parsed)) {
    std::cerr << "zoomtown: " << error->message << "\nTry 'zoomtown --help'.\n";
    return 2;
  }
  const auto& options = std::get<app::Options>(parsed);
  platform::locale::SetSystemLanguage(options.language);
  app::ZoomtownGame game(options.dataDir, app::SetupFrom(options));
  return app::Run(options, game);
}

}  // namespace

int main(int argc, char** argv) {
  // The last resort: whatever the game could not handle ends the program with
  // its reason in the log, not with an abort.
  try {
    return Play(argc, argv);
  } catch (const std::exception& problem) {
    engine::log::Error(std::string("zoomtown stopped: ") + problem.what());
  } catch (...) {
    engine::log::Error("zoomtown stopped: an exception that is not a std::exception");
  }
  return 1;
}
