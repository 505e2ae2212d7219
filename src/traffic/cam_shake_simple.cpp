/*
 * StartShake begins a chain of self-scheduled random steps and books StopShaking to end it.
 * originalCameraPosition and mainCamera must be set beforehand.
 */
#include "traffic/cam_shake_simple.h"

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/transform.h"

namespace {
constexpr float kAmplitude = 0.3f;
constexpr double kStepSeconds = 0.01;
constexpr double kShakeSeconds = 0.1;
}  // namespace

void CamShakeSimple::StartShake() {
  if (engine().reducedMotion) return;
  shakeAmt = kAmplitude;
  CameraShake();
  Invoke<&CamShakeSimple::StopShaking>(kShakeSeconds);
}

void CamShakeSimple::CameraShake() {
  Invoke<&CamShakeSimple::CameraShake>(kStepSeconds);
  if (shakeAmt <= 0) return;
  engine::Random& random = engine().random();
  engine::Vec3 at = mainCamera->transform().position();
  at.x += random.Value() * 2 * shakeAmt - shakeAmt;
  at.y += random.Value() * 2 * shakeAmt - shakeAmt;
  mainCamera->transform().SetPosition(at);
}

void CamShakeSimple::StopShaking() {
  // Cancelling is what ends the chain, since CameraShake books its next step before it looks at
  // shakeAmt; a later step would move the restored camera.
  CancelInvoke<&CamShakeSimple::CameraShake>();
  mainCamera->transform().SetPosition(originalCameraPosition);
}
