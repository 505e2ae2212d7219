/*
 * Checks settings before use and returns the first problem found as text. Comparisons on
 * floating-point values are phrased so that NaN fails them too.
 */
#include "engine/particles/particle_settings.h"

namespace engine {
namespace {

template <class Key>
bool InOrder(const std::vector<Key>& keys) {
  // Equal times pass and make a jump: with keys at 0, 0.5, 0.5 and 1, the value switches at 0.5.
  // Lists of none or one pass.
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (!(keys[i - 1].time <= keys[i].time)) return false;
  return true;
}

}  // namespace

std::string ProblemWith(const ParticleSettings& s) {
  const std::pair<const char*, FloatRange> ranges[] = {
      {"lifetime", s.lifetime}, {"speed", s.speed},       {"direction", s.direction},
      {"size", s.size},         {"rotation", s.rotation}, {"angularVelocity", s.angularVelocity}};
  for (const auto& [name, range] : ranges)
    if (!(range.min <= range.max)) return std::string(name) + ": min is above max";
  // The range check above makes the minimum enough to test. Zero is refused because age is divided
  // by lifetime.
  if (!(s.lifetime.min > 0)) return "lifetime: must be above 0";
  if (!(s.duration > 0)) return "duration: must be above 0";
  if (s.maxParticles <= 0) return "maxParticles: must be above 0";
  if (!(s.rateOverTime >= 0)) return "rateOverTime: must not be negative";
  if (!(s.drag >= 0)) return "drag: must not be negative";
  if (s.startColors.empty()) return "startColors: needs at least one colour";
  for (const Burst& burst : s.bursts)
    if (!(burst.time >= 0 && burst.time < s.duration) || burst.count < 0)
      return "bursts: a burst needs a time within the cycle and a count of 0 or more";
  if (!InOrder(s.colorOverLife.colorKeys) || !InOrder(s.colorOverLife.alphaKeys) || !InOrder(s.sizeOverLife.keys))
    return "keys over life must be in order of time";
  return {};
}

}  // namespace engine
