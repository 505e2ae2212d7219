// What a vehicle's contacts mean: a crash, a same-stream bump, a near miss or
// nothing; and the crash outcome every crash goes through.
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "state/gv.h"
#include "platform/services/haptics.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/crash_area.h"
#include "traffic/crash_burst.h"
#include "traffic/crash_static.h"
#include "traffic/train_spawn.h"
#include "ui/display/base_obj.h"
#include "ui/util/util.h"

namespace {

constexpr float kCrashDrag = 0.75f;
constexpr float kCrashVolume = 0.8f;
constexpr float kBumpGain = 1.1f;

bool InCentralArea(BaseObj& car) { return crash_area::Contains(car.x(), car.y()); }

bool IsHole(const CrashStatic& hazard) { return hazard.CrashType == CrashStatic::kHole; }

// Colour and scale of the vehicle's picture sink over `seconds`. What goes
// down a hole touches nothing more; its shapes would shrink below what the
// physics engine can hold.
void Sink(Car& car, engine::Color colour, engine::Vec3 scale, float seconds) {
  car.bodyShape->enabled = false;
  car.CloseCollider->enabled = false;
  engine::GameObject& vehicle = car.gameObject();
  engine::Image& picture = *car.renderer;
  engine::TweenEngine& tweens = vehicle.scene().engine().tweens();
  tweens.ColorValue(&vehicle, picture.color, colour, seconds, [&picture](engine::Color c) { picture.color = c; });
  // Copied before the tween starts, so each step blends from the original scale and not from one
  // already shrunk.
  const engine::Vec3 from = vehicle.transform().localScale;
  tweens.Value(&vehicle, 0, 1, seconds, [&vehicle, from, scale](float f) {
    vehicle.transform().localScale = {from.x + (scale.x - from.x) * f, from.y + (scale.y - from.y) * f,
                                      from.z + (scale.z - from.z) * f};
  });
}

}  // namespace

void Car::OnTriggerEnter(engine::Collider& other) {
  if (Car* w = other.gameObject().GetComponent<Car>()) {
    // Vehicles of the same stream may run close together without it counting as a near miss.
    if (w->direction == direction) return;
    carManager->listener->NearMiss();
    // One near miss is enough: the sensor stays off until SetRandomCar enables it again.
    CloseCollider->enabled = false;
    return;
  }
  HandleTrigger(other);
}

void Car::HandleTrigger(engine::Collider& collider) {
  if (crashed) return;
  auto* hazard = collider.gameObject().GetComponent<CrashStatic>();
  if (!hazard) return;
  // A trigger carries no contact point, so the crash is shown at the vehicle's own position while
  // the picture sinks for 2 seconds.
  if (IsHole(*hazard)) Sink(*this, Util::GetColor("282514", 1), {0, 0.2f, 0}, 2);
  CrashResult();
}

void Car::OnCollisionEnter(const engine::Collision& collision) {
  if (gv::levelIsComplete) return;
  const BoardBase* board = carManager->activeBoard;
  // On a turning board a vehicle that has scored is done, and later contacts no longer count.
  if (board && board->turningLevel && hasGivenPoint) return;
  if (!InCentralArea(*car)) return;
  engine::GameObject& other = collision.otherCollider.gameObject();
  if (auto* train = other.GetComponent<TrainSpawn>()) {
    HandleTrainCollide(*train, collision.point);
    return;
  }
  if (other.GetComponent<CrashStatic>()) {
    HandleStatic(other, collision.point);
    return;
  }
  Car* w = other.GetComponent<Car>();
  if (!w) return;
  // Running into a wreck is a crash even in the same direction. Only this vehicle's own state
  // changes here; the other one is left to its own handler.
  if (w->direction != direction || w->crashed) {
    if (crashed) return;
    body->SetDrag(kCrashDrag);
    body->SetAngularDrag(1);
    CrashResult(collision.point);
    return;
  }
  body->SetAngularVelocity(0);
  w->body->SetAngularVelocity(0);
  // Take a braked A with saved velocity (2, 0) hit by a moving B with (4, 0). A stops and saves
  // (4.4, 0) for its release, while B takes A's earlier (2, 0). Without the earlier value, B would
  // get (4.4, 0) whenever A's handler ran first.
  const engine::Vec2 theirs = w->SavedVelocityBeforeContacts();
  if (wasTapped) {
    body->SetVelocity({0, 0});
    // Must come before bumpFrame is set. On a second bump in the same frame the call returns the
    // value already kept, so the velocity from before the first bump survives.
    savedVelocityBeforeBump = SavedVelocityBeforeContacts();
    bumpFrame = engine().clock().frameCount;
    savedVelocity = theirs * kBumpGain;
  } else {
    body->SetVelocity(w->wasTapped ? theirs : theirs * kBumpGain);
  }
}

engine::Vec2 Car::SavedVelocityBeforeContacts() const {
  return bumpFrame == engine().clock().frameCount ? savedVelocityBeforeBump : savedVelocity;
}

void Car::HandleTrainCollide(TrainSpawn& train, engine::Vec2 contact) {
  // A wreck touched again must not be counted, sounded and reported as another crash.
  if (crashed) return;
  train.Flash();
  CrashResult(contact);
}

void Car::HandleStatic(engine::GameObject& hazardObject, engine::Vec2 contact) {
  if (crashed) return;
  CrashStatic& hazard = *hazardObject.GetComponent<CrashStatic>();
  // Here the vehicle shrinks to nothing over 3 seconds, and the hole itself does not flash as
  // other hazards do.
  if (IsHole(hazard)) Sink(*this, Util::GetColor("000000", 1), {0, 0, 0}, 3);
  else hazard.Flash();
  CrashResult(contact);
}

void Car::CrashResult() {
  const engine::Vec3 at = transform().position();
  CrashResult({at.x, at.y});
}

void Car::CrashResult(engine::Vec2 contact) {
  carManager->listener->NearMissEnded();
  body->SetDrag(kCrashDrag);
  body->SetAngularDrag(1);
  // The template freezes rotation; lifting that lets the wreck spin.
  body->SetConstraints(engine::kConstraintsNone);
  crashSound->SetVolume(kCrashVolume);
  crashSound->Play();
  FlashCar();
  CrashBurst::On(carManager->gameObject()).Fire(contact);
  particles->Stop(false);
  // From now on Update stops restoring the lane motion, taps are ignored and further contacts
  // cause no second crash.
  crashed = true;
  // Counted even while canCollide is off; that switch only holds back the report to the listener.
  carManager->stats.CountCrash(engine().clock().time);
  if (carManager->listener->Switches().canCollide) carManager->listener->VehicleCrashed();
  Util::Vibrate(platform::HapticPattern::HeavyImpact);
}
