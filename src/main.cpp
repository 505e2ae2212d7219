#include <iostream>

#include "app/cli.h"
#include "app/runner.h"
#include "app/zoomtown_game.h"
#include "platform/services/locale.h"

int main(int argc, char** argv) {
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
