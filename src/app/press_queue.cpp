/*
 * Walks the presses with one index, which moves on only when a press has been placed, so a button
 * that cannot be reached yet holds back the presses behind it.
 */
#include "app/press_queue.h"

#include <algorithm>

#include "app/press_target.h"

namespace app {

std::optional<Press> PressQueue::Unknown(const std::set<std::string>& known) const {
  const auto unknown = std::find_if(presses_.begin(), presses_.end(),
                                    [&](const Press& press) { return !known.count(press.type); });
  return unknown == presses_.end() ? std::nullopt : std::optional<Press>(*unknown);
}

void PressQueue::Decide(std::uint64_t frame, const PressTargets& targets,
                        std::vector<engine::PointerEvent>& out) {
  if (!Due(frame)) return;
  const Press& press = presses_[next_];
  if (const auto found = targets.Button(press.type, press.id)) {
    PressAt(found->pixels, out);
    ++next_;
  }
}

// With three presses and next_ at 1, the second and third are returned.
std::vector<std::string> PressQueue::Missed() const {
  std::vector<std::string> missed;
  for (std::size_t i = next_; i < presses_.size(); ++i) missed.push_back(PressName(presses_[i]));
  return missed;
}

}  // namespace app
