#pragma once
// The star meter of the play screen, laid out at the top of its own canvas.
#include <string_view>

namespace engine {
class GameObject;
}
class MeterManager;

namespace star_meter_screen {
// The dark plate under the bar and the texts, which keeps them readable on any ground.
inline constexpr std::string_view kPlate = "hudPlate";
}  // namespace star_meter_screen

// Builds the meter's objects under the canvas and returns the component
// that drives them, placed on the canvas.
MeterManager& BuildStarMeter(engine::GameObject& canvas);
