// Where the garage's grid opens.
#include "state/gv.h"

namespace {
constexpr float kScrollAtFirstPriced = 6.5f;  // type 5, the first one for sale
constexpr std::int32_t kFirstPricedId = 5;
constexpr float kScrollPerType = 0.675f;
constexpr std::int32_t kLastStarterId = 4;
constexpr float kStarterLift = 0.42f;  // a new save's view shows the starters' top row too
}  // namespace

float gv::GetGarageScrollLoc(std::int32_t highestOwnedId) {
  // In single precision on purpose, like the positions it sets.
  float loc = kScrollAtFirstPriced + static_cast<float>(highestOwnedId - kFirstPricedId) * kScrollPerType;
  if (highestOwnedId == kLastStarterId) loc -= kStarterLift;
  return loc;
}
