#pragma once
// The star meter of the play screen, laid out at the top of its own canvas.
namespace engine {
class GameObject;
}
class MeterManager;

// Builds the meter's objects under the canvas and returns the component
// that drives them, placed on the canvas.
MeterManager& BuildStarMeter(engine::GameObject& canvas);
