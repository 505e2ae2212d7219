#pragma once
// Everything that makes one effect what it is, as a preset file gives it.
// Units: seconds, world units (or the emitter's own units in local space),
// degrees counterclockwise from +x.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_curves.h"

namespace engine {

// A value picked uniformly in min..max for every particle.
struct FloatRange {
  float min = 0, max = 0;
};

// `count` particles at once, `time` seconds into every cycle (time < duration).
struct Burst {
  double time = 0;
  int count = 0;
};

// Where particles are born, centred on the emitter.
struct EmitShape {
  enum class Kind { Circle, Box };
  Kind kind = Kind::Circle;
  float radius = 0;  // Circle: anywhere in the disc; 0 is a point
  Vec2 size;         // Box: anywhere in this rectangle
};

enum class SimulationSpace {
  Local,  // particles move with the emitter (a puff riding on a vehicle)
  World,  // born at the emitter, then left behind (a trail, weather)
};

struct ParticleSettings {
  std::string sprite = "spark_dot";  // sprite resource, stretched to each particle's size
  double duration = 1;            // seconds of one cycle; emission ends after it unless looping
  bool looping = true;
  int maxParticles = 100;         // the pool: no more are alive at once, newer ones are dropped
  float rateOverTime = 0;         // particles per second while emitting
  std::vector<Burst> bursts;
  FloatRange lifetime{1, 1};      // seconds
  FloatRange speed{0, 0};         // units per second along the launch direction
  FloatRange direction{0, 360};   // launch direction
  FloatRange size{0.1f, 0.1f};    // width and height, units
  FloatRange rotation{0, 0};      // of the sprite at birth
  FloatRange angularVelocity{0, 0};  // degrees per second
  std::vector<Color> startColors{Color{}};  // each particle takes one at random; never empty
  Gradient colorOverLife;         // multiplies the start colour
  Curve sizeOverLife;             // multiplies the size
  Vec2 gravity;                   // units per second², in the simulation space's axes
  float drag = 0;                 // per second: speed falls by e^(−drag·t)
  EmitShape shape;
  SimulationSpace space = SimulationSpace::Local;
  // A burst of joy (confetti, stars): not played while the engine's motion is reduced.
  bool celebration = false;
};

// What makes settings unusable (a range the wrong way round, no lifetime, an
// empty pool or colour list, a burst outside the cycle), or empty when none.
std::string ProblemWith(const ParticleSettings& settings);

}  // namespace engine
