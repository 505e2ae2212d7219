#include <iostream>

#include "app/cli.h"
#include "app/demo/demo_game.h"
#include "app/runner.h"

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
  app::DemoGame game;
  return app::Run(std::get<app::Options>(parsed), game);
}
