/*
 * Asks the remote-variable service for three whole numbers in one go at the first read, then
 * answers later reads from that cached set.
 */
#include "game/dvr.h"

#include <optional>

#include "platform/services/remote_variables.h"

namespace {

struct Tuned {
  std::int64_t crashLessOnLoss;
  std::int64_t levelOneClose;
  std::int64_t gameEasierOnLoss;
};

std::optional<Tuned>& cache() {
  static std::optional<Tuned> tuned;
  return tuned;
}

const Tuned& tuned() {
  using platform::remote_variables::Get;
  // A braced list is evaluated in order: the keys are asked in this order.
  if (!cache())
    cache() = Tuned{Get("I_CRASH_LESS_ON_LOSS", 0), Get("I_LEVEL_ONE_CLOSE", 1), Get("I_GAME_EASIER_ON_LOSS", 0)};
  return *cache();
}

}  // namespace

std::int64_t DVR::CRASH_LESS_ON_LOSS() { return tuned().crashLessOnLoss; }
std::int64_t DVR::LEVEL_ONE_CLOSE() { return tuned().levelOneClose; }
std::int64_t DVR::GAME_EASIER_ON_LOSS() { return tuned().gameEasierOnLoss; }

// The next getter call fills the cache anew, so a reference from tuned() must not be kept across
// this call.
void DVR::Reset() { cache().reset(); }
