#pragma once
// The game clock: a fixed step of 1/60 s per frame, scaled by timeScale.
// timeScale 0 freezes game time (updates of the board, invocations, tweens)
// while input and UI go on.
#include <cstdint>

namespace engine {

struct Clock {
  static constexpr double kStep = 1.0 / 60.0;

  double timeScale = 1.0;
  double time = 0;           // game seconds since start
  double deltaTime = 0;      // game seconds of the current frame
  double unscaledTime = 0;   // real-step seconds, ignoring timeScale
  std::uint64_t frameCount = 0;
  int targetFrameRate = 60;  // frames per second the window paces itself to
  bool vSync = false;

  void Advance() {
    ++frameCount;
    deltaTime = kStep * timeScale;
    time += deltaTime;
    unscaledTime += kStep;
  }
};

}  // namespace engine
