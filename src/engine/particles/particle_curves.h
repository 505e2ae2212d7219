#pragma once
// Values over a particle's life, keyed by its normalised age (0 at birth, 1 at
// death) and interpolated linearly between keys, held flat outside them.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct CurveKey {
  float time = 0;  // normalised age, 0..1
  float value = 1;
};

// A scalar over life; no keys means 1 throughout. Keys in increasing time.
struct Curve {
  std::vector<CurveKey> keys;
  float Evaluate(float time) const;
};

struct ColorKey {
  float time = 0;  // normalised age, 0..1
  Color color;     // its alpha is ignored: alpha has its own keys
};

// Colour and alpha over life, keyed separately; no keys means opaque white.
struct Gradient {
  std::vector<ColorKey> colorKeys;
  std::vector<CurveKey> alphaKeys;
  Color Evaluate(float time) const;
};

}  // namespace engine
