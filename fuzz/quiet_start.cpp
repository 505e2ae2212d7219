// Every target starts the same way: the game's log lines would drown
// libFuzzer's own, and the code under test runs headless, without sound.
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetSink([](engine::log::Level, std::string_view) {});
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return 0;
}
