/*
 * Plays a crash effect at a point from a small ring of effect sets kept under the owner object. On
 * builds the sets on its first call and later returns the same component. Fire drops a repeated
 * report, takes the next set in turn, moves it to the point and restarts its effects, so a fourth
 * crash reuses the first set.
 */
#include "traffic/crash_burst.h"

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

struct CrashBurstValues {
  const char* name = "crashBurst";
  const char* flashPreset = "fx_crash_flash";
  const char* sparksPreset = "fx_crash_sparks";
  const char* debrisPreset = "fx_crash_debris";
  int sortingOrder = 2;  // over the vehicles and their effects
  // The two handlers of one crash see contact points this close.
  float samePoint = 0.25f;
};
constexpr CrashBurstValues kValues{};

engine::ParticleSystem& Effect(engine::GameObject& parent, const char* name, const char* preset) {
  engine::ParticleSystem& effect =
      parent.scene().CreateObject(name, &parent).AddComponent<engine::ParticleSystem>();
  effect.Load(preset);
  effect.sortingOrder = kValues.sortingOrder;
  return effect;
}

}  // namespace

CrashBurst& CrashBurst::On(engine::GameObject& owner) {
  if (auto* made = owner.GetComponent<CrashBurst>()) return *made;
  CrashBurst& crash = owner.AddComponent<CrashBurst>();
  for (Burst& burst : crash.bursts) {
    burst.object = &owner.scene().CreateObject(kValues.name, &owner);
    burst.flash = &Effect(*burst.object, "flash", kValues.flashPreset);
    burst.sparks = &Effect(*burst.object, "sparks", kValues.sparksPreset);
    burst.debris = &Effect(*burst.object, "debris", kValues.debrisPreset);
  }
  return crash;
}

void CrashBurst::Fire(engine::Vec2 at) {
  const std::uint64_t frame = engine().clock().frameCount;
  const engine::Vec2 apart = at - lastAt_;
  // Both conditions must hold: reports in one frame that lie 0.2 apart (0.04 < 0.0625) count as
  // one crash, those 0.3 apart as two. lastFrame_ starts at UINT64_MAX, so the first report passes
  // whatever lastAt_ holds.
  if (frame == lastFrame_ && apart.x * apart.x + apart.y * apart.y < kValues.samePoint * kValues.samePoint)
    return;
  lastFrame_ = frame;
  lastAt_ = at;
  Burst& burst = bursts[next_];
  next_ = (next_ + 1) % kPool;
  burst.object->transform().SetPosition({at.x, at.y, 0});
  const bool still = engine().reducedMotion;
  for (engine::ParticleSystem* effect : {burst.flash, burst.sparks, burst.debris}) {
    // A reused set may still show its previous crash, so each effect is emptied before it plays
    // again.
    effect->Stop(false);
    effect->Clear(false);
  }
  burst.flash->Play(false);
  if (still) return;
  burst.sparks->Play(false);
  burst.debris->Play(false);
}
