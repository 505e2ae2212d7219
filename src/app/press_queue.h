#pragma once
// The command line's presses of buttons, in order: each waits for its frame
// and for the one before it, then for the first frame on which its button can
// be pressed.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/cli.h"
#include "engine/input/pointer.h"

namespace app {

class PressTargets;

class PressQueue {
 public:
  explicit PressQueue(std::vector<Press> presses) : presses_(std::move(presses)) {}

  // The first press whose type is none of the known ones.
  std::optional<Press> Unknown(const std::set<std::string>& known) const;
  // Whether the next press waits for a button on this frame.
  bool Due(std::uint64_t frame) const { return next_ < presses_.size() && presses_[next_].frame <= frame; }
  // Presses the next press's button when it is due and a press reaches it.
  void Decide(std::uint64_t frame, const PressTargets& targets, std::vector<engine::PointerEvent>& out);
  // The presses that never happened, as the command line wrote them.
  std::vector<std::string> Missed() const;

 private:
  std::vector<Press> presses_;
  std::size_t next_ = 0;
};

}  // namespace app
