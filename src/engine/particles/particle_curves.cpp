#include "engine/particles/particle_curves.h"

#include <algorithm>

namespace engine {
namespace {

// Index of the last key at or before time (0 before the first), and how far
// time has gone towards the next key.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float time) {
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  if (next == keys.begin()) return {0, 0};
  const std::size_t at = static_cast<std::size_t>(next - keys.begin()) - 1;
  if (next == keys.end()) return {at, 0};
  const float span = next->time - keys[at].time;
  return {at, span > 0 ? (time - keys[at].time) / span : 0};
}

float EvaluateKeys(const std::vector<CurveKey>& keys, float time) {
  if (keys.empty()) return 1;
  const auto [at, t] = Locate(keys, time);
  if (t == 0) return keys[at].value;
  return keys[at].value + (keys[at + 1].value - keys[at].value) * t;
}

}  // namespace

float Curve::Evaluate(float time) const { return EvaluateKeys(keys, time); }

Color Gradient::Evaluate(float time) const {
  Color color;
  if (!colorKeys.empty()) {
    const auto [at, t] = Locate(colorKeys, time);
    color = t == 0 ? colorKeys[at].color : Lerp(colorKeys[at].color, colorKeys[at + 1].color, t);
  }
  color.a = EvaluateKeys(alphaKeys, time);
  return color;
}

}  // namespace engine
