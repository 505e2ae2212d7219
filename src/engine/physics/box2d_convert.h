#pragma once
// Conversions between the engine's values and Box2D's (same units: world
// units, seconds; Box2D turns in radians).
#include <box2d/box2d.h>

#include "engine/core/math.h"

namespace engine {

inline constexpr float kRadiansPerDegree = 0.017453292519943295f;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine
