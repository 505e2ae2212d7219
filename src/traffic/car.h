#pragma once
// One pooled vehicle: sent onto a lane by the dispatcher, driven by physics,
// held on its lane every frame, braked, boosted or turned by taps, scoring
// once at its goal line. Contacts and the crash are in car_collisions.cpp.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class BoxCollider;
class GameObject;
class Image;
class ParticleSystem;
class PolygonCollider;
class RectTransform;
class RigidBody;
}  // namespace engine
class BaseObj;
class CarManager;
class CarSpawn;
class TrainSpawn;

class Car : public engine::Component, public engine::ContactListener {
 public:
  // Parts of the "CarSender" template, set by its builder.
  engine::BoxCollider* CloseCollider = nullptr;
  engine::PolygonCollider* bodyShape = nullptr;
  engine::Image* renderer = nullptr;
  engine::Image* flashOverlay = nullptr;  // stands in for the flash material
  engine::RectTransform* tapArea = nullptr;  // what a finger hits
  engine::ParticleSystem* particlesExtreme = nullptr;  // the special vehicles' trail
  engine::ParticleSystem* particlesPoof = nullptr;  // the boost puff
  engine::AudioSource* crashSound = nullptr;  // the root's own source

  // Looked up by Setup.
  engine::RigidBody* body = nullptr;
  engine::ParticleSystem* particles = nullptr;  // the exhaust
  engine::ParticleSystem* fanfare = nullptr;  // the scoring burst
  engine::AudioSource* blastSound = nullptr;  // the scoring sound
  BaseObj* car = nullptr;
  CarManager* carManager = nullptr;  // the dispatcher whose pool holds this vehicle

  std::string direction;
  bool hasGivenPoint = false;
  std::int32_t carID = 0;
  bool disableTap = false;
  CarSpawn* spawnData = nullptr;
  std::int32_t randomChoice = 0;
  engine::Vec2 savedVelocity;
  bool crashed = false;
  bool wasTapped = false;
  engine::Vec3 savedEuler;
  float savedX = 0, savedY = 0;

  void Setup();
  void SetRandomCar(int forcedCar);
  void SetExtremeGradient(int id);
  void BeginCar(int _carID, CarSpawn* carSpawnData, float carSpeed);
  void UpdateMass();
  void Update() override;
  void CarTapped(bool flash);
  void FlashCar();
  void GoAgain();
  void SlowCar();
  void RotateTo();
  // The box round the body's outline, in the object's units; low above high without a body.
  struct Extent {
    engine::Vec2 low, high;
  };
  Extent BodyExtent() const;

  // Contacts (car_collisions.cpp).
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void HandleTrigger(engine::Collider& collider);
  void HandleTrainCollide(TrainSpawn& train, engine::Vec2 contact);
  void HandleStatic(engine::GameObject& hazard, engine::Vec2 contact);
  // Without a contact point the crash shows at the vehicle.
  void CrashResult();
  void CrashResult(engine::Vec2 contact);

 private:
  bool OnBoosterLane() const;
  bool OnTurningLane() const;
  void LoadBodyShape(const std::string& sprite);
  // The picture's rectangle, widened on each side to a thumb's width on screen.
  void SizeTapArea(engine::Vec2 pictureSize);
  // The near-miss sensor: the body's bounding box with a close call's reach on each side.
  void SizeCloseSensor();
  void DressEffects();
  // The near-miss sensor meets vehicles only: hazards are the body's business.
  void KeepSensorToVehicles();
  // A bump rewrites a braked vehicle's savedVelocity; the other side of the
  // contact reads the value from before this frame's contacts, so the outcome
  // does not hang on which handler runs first.
  engine::Vec2 SavedVelocityBeforeContacts() const;
  engine::Vec2 savedVelocityBeforeBump;
  std::uint64_t bumpFrame = 0;
};
