/*
 * Takes a pooled vehicle through one trip. Setup finds the parts the other methods use,
 * SetRandomCar picks a type and fits the picture, tap area and colliders to it, and BeginCar puts
 * the vehicle on a lane. BeginCar also records the position, heading and velocity that Update
 * hands to the lane rules each frame and that RotateTo turns from. Taps and crashes act through
 * the flags wasTapped, disableTap and crashed, which decide whether Update restores the lane
 * motion and whether CarTapped responds at all.
 */
#include "traffic/car.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/sprite_shape.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "platform/services/haptics.h"
#include "progression/cars.h"
#include "traffic/board_base.h"
#include "traffic/boost_gain.h"
#include "traffic/car_flash.h"
#include "traffic/car_lane_rules.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/crash_static.h"
#include "ui/display/base_obj.h"
#include "ui/util/util.h"

namespace {

constexpr float kBrakeDrag = 20;
constexpr float kIcedBrakeDrag = 1;
constexpr float kSlowDrag = 20.75f;
constexpr float kBoosterMass = 100;
constexpr int kMassDraw = 1000;
constexpr float kTurnVelocitySeconds = 1;
constexpr float kTurnHeadingSeconds = 1.5f;
constexpr int kScorePitchSteps = 100;
constexpr float kScorePitchStep = 0.01f;
constexpr const char* kExhaustPath = "tail/gasParticle";
// A thumb's width in frame units: 44 points of the 540 x 960 frame.
constexpr float kThumbWidth = 0.44f;
// How far past a vehicle's body another one counts as a close call, in world units.
constexpr float kCloseReach = 0.15f;

// The heading equal to `to` that is nearest `from`, so a turn takes the short way round.
float NearestHeading(float from, float to) { return from + std::remainder(to - from, 360.0f); }

template <class T>
T* ChildComponent(const engine::GameObject& root, std::string_view path) {
  engine::GameObject* child = root.Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void Car::Setup() {
  body = gameObject().GetComponent<engine::RigidBody>();
  car = gameObject().GetComponent<BaseObj>();
  particles = ChildComponent<engine::ParticleSystem>(gameObject(), kExhaustPath);
  fanfare = ChildComponent<engine::ParticleSystem>(gameObject(), "Blaster");
  blastSound = ChildComponent<engine::AudioSource>(gameObject(), "AudioBlast");
}

void Car::SetRandomCar(int forcedCar) {
  // A copy, so the special ids appended next do not end up in the save data.
  std::vector<std::int32_t> candidates = pd::saveData().carsOwned;
  candidates.insert(candidates.end(), std::begin(Cars::kSpecialIds), std::end(Cars::kSpecialIds));
  // Drawn even when the type is forced, so a forced send uses the random stream alike.
  const int index = Util::Rand(static_cast<int>(candidates.size()));
  // -1 means no type is forced and the drawn entry is used.
  randomChoice = forcedCar == -1 ? candidates[static_cast<std::size_t>(index)] : forcedCar;
  const std::string sprite = Cars::SpriteName(randomChoice);
  if (Cars::IsSpecial(randomChoice)) SetExtremeGradient(randomChoice);
  renderer->sprite = sprite;
  const engine::Vec2 size =
      engine::SpritePixelSize(engine().resources(), sprite) * engine::Image::kUnitsPerPixel;
  car->trans()->SetSize(size);
  SizeTapArea(size);
  DressEffects();
  // Both colliders may be off from the last trip: a near miss disables the sensor, and sinking
  // into a hole disables both. The sensor is sized last because it measures the paths
  // LoadBodyShape has just set.
  CloseCollider->enabled = true;
  bodyShape->enabled = true;
  LoadBodyShape(sprite);
  SizeCloseSensor();
}

void Car::SizeTapArea(engine::Vec2 pictureSize) {
  // The board and the camera are at scale 1, so the dispatcher's scale is the one into the frame.
  const float thumb = kThumbWidth / CarManager::kVehicleScale;
  // The thumb's width is divided by the vehicle's scale to get local units: 0.44 / 0.492793 is
  // about 0.893. A picture of 2 by 0.5 therefore gets a tap area of 2 by 0.893.
  tapArea->SetSize({std::max(pictureSize.x, thumb), std::max(pictureSize.y, thumb)});
}

Car::Extent Car::BodyExtent() const {
  // Starts inside out, so the first corner sets both ends whatever its sign.
  Extent extent{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (std::size_t i = 0; i < bodyShape->pathCount(); ++i)
    for (engine::Vec2 corner : bodyShape->GetPath(i)) {
      extent.low = {std::min(extent.low.x, corner.x), std::min(extent.low.y, corner.y)};
      extent.high = {std::max(extent.high.x, corner.x), std::max(extent.high.y, corner.y)};
    }
  return extent;
}

void Car::SizeCloseSensor() {
  const Extent outline = BodyExtent();
  // The reach goes into local units and is doubled because a box grows by half its added size on
  // each side: 0.3 / 0.492793 is about 0.609. An outline from (-1, -0.5) to (1, 0.5) gives a
  // sensor centred on zero, about 2.609 by 1.609.
  const float reach = 2 * kCloseReach / CarManager::kVehicleScale;
  CloseCollider->offset = (outline.low + outline.high) * 0.5f;
  CloseCollider->size = {outline.high.x - outline.low.x + reach, outline.high.y - outline.low.y + reach};
}

void Car::DressEffects() {
  const bool special = Cars::IsSpecial(randomChoice);
  particlesExtreme->gameObject().SetActive(special);
  particles->gameObject().SetActive(!special);
  // The special types share the tail position of type 0.
  const float x = Cars::GetParticlePosition(special ? 0 : randomChoice);
  for (engine::ParticleSystem* effect : {particles, particlesExtreme}) {
    engine::Vec3 at = effect->transform().localPosition();
    at.x = x;
    effect->transform().SetLocalPosition(at);
    // What the last send left behind stays where it was left.
    effect->Clear(false);
  }
  // A trail runs whenever it is shown; the exhaust starts with the drive.
  if (special) particlesExtreme->Play(false);
}

void Car::SetExtremeGradient(int id) {
  const bool red = id == 1000;
  const char* colours[] = {red ? "E2382A" : "FF5FC8", red ? "FF9600" : "63D0EC", red ? "000000" : "FFFFFF"};
  engine::Gradient gradient;
  const float colourTimes[] = {0, 0.2f, 0.3f};
  const float alphaTimes[] = {0, 0.2f, 0.4f};
  for (int i = 0; i < 3; ++i) {
    gradient.colorKeys.push_back({colourTimes[i], Util::GetColor(colours[i], 1)});
    gradient.alphaKeys.push_back({alphaTimes[i], 1});
  }
  particlesExtreme->SetColorOverLife(std::move(gradient));
}

void Car::LoadBodyShape(const std::string& sprite) {
  const auto& shape = engine::CachedSpritePhysicsShape(engine().resources(), sprite);
  // The collider is reused from trip to trip, so the previous type's outlines are dropped before
  // the new ones are set.
  bodyShape->SetPathCount(0);
  bodyShape->SetPathCount(shape.size());
  for (std::size_t i = 0; i < shape.size(); ++i) bodyShape->SetPath(i, shape[i]);
}

void Car::BeginCar(int _carID, CarSpawn* carSpawnData, float carSpeed) {
  spawnData = carSpawnData;
  carID = _carID;
  // Needs spawnData to be set already, since the mass depends on whether the lane is a booster
  // lane.
  UpdateMass();
  engine::Transform& lane = spawnData->transform();
  transform().SetPosition(lane.position());
  transform().SetRotation(lane.rotation());
  const engine::Vec3 at = transform().position();
  // Saved after the move to the lane, because Update pins the vehicle to these values on an axis
  // where the lane does not travel.
  savedX = at.x;
  savedY = at.y;
  savedEuler = {0, 0, transform().rotation().DegreesZ()};
  // The lane gives the direction and carSpeed scales it: a lane velocity of (2, 0) at speed 1.5
  // starts the vehicle at (3, 0). The result becomes the velocity that bumps and releases return
  // to.
  body->SetVelocity({spawnData->velocityX * carSpeed, spawnData->velocityY * carSpeed});
  savedVelocity = body->velocity();
  direction = spawnData->direction;
  KeepSensorToVehicles();
  // From here on, what the last trip left is undone: its score, crash and tap flags, and the drag
  // from braking, slowing or crashing.
  hasGivenPoint = false;
  particles->Play(false);
  crashed = false;
  wasTapped = false;
  body->SetDrag(0);
  body->SetAngularDrag(0);
  body->SetAngularVelocity(0);
  disableTap = false;
}

void Car::KeepSensorToVehicles() {
  BoardBase* board = carManager->activeBoard;
  if (!board) return;
  std::vector<CrashStatic*> hazards;
  board->gameObject().GetComponentsInChildren(hazards, true);
  // Only CloseCollider is paired off, so the body shape still meets the hazards. Runs at every
  // send, as the board may have been replaced since the last one.
  for (CrashStatic* hazard : hazards)
    for (const auto& component : hazard->gameObject().components())
      if (auto* collider = dynamic_cast<engine::Collider*>(component.get()))
        engine::Physics::IgnoreCollision(*CloseCollider, *collider);
}

bool Car::OnBoosterLane() const {
  const BoardBase* board = carManager->activeBoard;
  // Either the whole board or this lane alone can be marked for boosting; false before the first
  // send, when there is no lane. OnTurningLane works the same way.
  return spawnData && ((board && board->boostLevel) || spawnData->boosterCar);
}

bool Car::OnTurningLane() const {
  const BoardBase* board = carManager->activeBoard;
  return spawnData && ((board && board->turningLevel) || spawnData->turningCar);
}

void Car::UpdateMass() {
  if (!spawnData) return;
  const bool booster = OnBoosterLane();
  // A fixed mass makes a given boostAmt push every boosted vehicle equally; elsewhere the mass is
  // drawn anew at each send.
  body->SetMass(booster ? kBoosterMass : static_cast<float>(Util::Rand(kMassDraw)));
  particlesPoof->gameObject().SetActive(booster);
}

void Car::Update() {
  if (!spawnData) return;
  // The restoration would work against a brake, a crash spin, a boost push or a turn, so it is
  // left out for each of these.
  if (!wasTapped && !crashed && !OnBoosterLane() && !OnTurningLane())
    UpdateVelocity(*spawnData, *car, *body, savedVelocity, savedX, savedY, savedEuler);
  // hasGivenPoint limits a trip to one score; BeginCar clears it.
  if (hasGivenPoint || carManager->RunIsOver() || gv::levelIsComplete) return;
  if (!carManager->listener->Switches().canLevel || !CheckGivePoint(*spawnData, *car)) return;
  hasGivenPoint = true;
  carManager->listener->VehicleCrossed(gameObject(), randomChoice, direction);
  ++carManager->stats.crossings;
  fanfare->Play(false);
  blastSound->SetVolume(1);
  // A drawn value of 37 plays the sound at pitch 1.37; the lowest pitch is 1.
  blastSound->SetPitch(1 + static_cast<float>(Util::Rand(kScorePitchSteps)) * kScorePitchStep);
  blastSound->Play();
  Util::Vibrate(platform::HapticPattern::MediumImpact);
}

void Car::CarTapped(bool flash) {
  // A boost leaves wasTapped set, so a booster vehicle takes one tap a trip. disableTap does the
  // same for a turning vehicle.
  if ((OnBoosterLane() && wasTapped) || crashed || disableTap) return;
  if (flash) FlashCar();
  Util::Vibrate(platform::HapticPattern::Selection);
  if (OnTurningLane()) {
    disableTap = true;
    RotateTo();
    return;
  }
  if (wasTapped) {
    // A second tap on a braked vehicle releases it through GoAgain. Cancelling first keeps quick
    // taps from queuing several releases.
    CancelInvoke<&Car::GoAgain>();
    Invoke<&Car::GoAgain>(0);
    return;
  }
  if (OnBoosterLane()) {
    const engine::Vec2 push{0, static_cast<float>(spawnData->boostAmt)};
    // The puff and the flame streak under it.
    particlesPoof->Play();
    body->AddForce(push);
    carManager->listener->VehicleBoosted(gameObject(),
                                         BoostSpeedGain(body->velocity(), push, body->mass(), engine::Clock::kStep));
  } else {
    // The lower drag on an iced road lets the vehicle slide on much longer before it stops.
    body->SetDrag(spawnData->icedRoad ? kIcedBrakeDrag : kBrakeDrag);
    body->SetAngularDrag(0);
    body->SetAngularVelocity(0);
  }
  wasTapped = true;
}

void Car::GoAgain() {
  // A crash can come between the tap and this invoked call; clearing the drag then would remove
  // the crash's slowdown.
  if (crashed) return;
  // Only the drag goes here. With wasTapped false, Update builds the speed up again frame by
  // frame.
  body->SetDrag(0);
  wasTapped = false;
}

void Car::FlashCar() { FlashOverlay(gameObject(), *flashOverlay); }

void Car::SlowCar() {
  body->SetDrag(kSlowDrag);
  body->SetAngularDrag(1);
}

void Car::RotateTo() {
  engine::TweenEngine& tweens = engine().tweens();
  const engine::Vec2 from = savedVelocity;
  // Turns travel along y into travel along x at twice the speed, dropping any x part. From (0, 3)
  // the target is (-6, 0), or (6, 0) with flipTurnVelocity; halfway through the tween the velocity
  // is (-3, 1.5).
  const engine::Vec2 to{(spawnData->flipTurnVelocity ? 2.0f : -2.0f) * from.y, 0};
  tweens.Value(&gameObject(), 0, 1, kTurnVelocitySeconds,
               [this, from, to](float f) { body->SetVelocity(from + (to - from) * f); });
  // turnAmt is the final heading, not an amount to add. From 350 to 0 the end becomes 360, a turn
  // of 10 degrees instead of 350 back.
  const float end = NearestHeading(savedEuler.z, static_cast<float>(spawnData->turnAmt));
  const engine::Tween heading =
      tweens.Value(&gameObject(), savedEuler.z, end, kTurnHeadingSeconds,
                   [this](float degrees) { transform().SetRotation(engine::Quat::FromDegreesZ(degrees)); });
  // OutBack swings slightly past the end heading and settles; the heading finishes half a second
  // after the velocity.
  tweens.SetEase(heading, engine::Ease::OutBack);
}
