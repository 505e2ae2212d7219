#pragma once
// The frame loop of the program, in a window or headless.
#include "app/cli.h"
#include "app/game.h"

namespace app {

// Runs until the window closes or the frame count is reached; returns the
// process exit code.
int Run(const Options& options, Game& game);

}  // namespace app
