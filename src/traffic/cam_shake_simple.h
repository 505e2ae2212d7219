#pragma once
// The short camera shake of a crash: random steps that add up for 0.1 s,
// then the camera is back where it rests.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

class CamShakeSimple : public engine::Component {
 public:
  engine::Vec3 originalCameraPosition;
  engine::Camera* mainCamera = nullptr;

  void StartShake();
  // Steps while shaking; every step schedules the next, so a second
  // StartShake runs a second repetition that one StopShaking ends with it.
  void CameraShake();
  void StopShaking();

 private:
  float shakeAmt = 0;
};
