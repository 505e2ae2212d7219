#pragma once
// How much faster a booster tap makes a vehicle: the push is a force that
// acts for one physics step, so the gain is small and has to be shown.
#include "engine/core/math.h"

// The fraction by which the speed grows (0.05 for 5 %) when `force` acts on
// a body of `mass` moving at `velocity` for `seconds`; 0 for a body at rest.
float BoostSpeedGain(engine::Vec2 velocity, engine::Vec2 force, float mass, double seconds);
