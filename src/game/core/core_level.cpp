// The end of a run by a full meter.
#include "game/core/core.h"
#include "ui/util/util.h"

void Core::LevelCompleted() {
  // Waiting for the result screens: the collect popup, or the first level's completion screen.
  Util::trace("level complete");
}
