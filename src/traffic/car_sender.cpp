#include "traffic/car_sender.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "traffic/car.h"
#include "traffic/car_flash.h"
#include "ui/display/base_button.h"

namespace {

// The values the template sets on its parts.
struct CarSenderValues {
  const char* name = "CarSender";
  const char* buttonType = "car";
  // A moving target: the press itself is the tap.
  bool reportOnPress = true;
  int sortingOrder = 0;  // above the board's art
  unsigned constraints = engine::kFreezeRotation;
  const char* crashClip = "sfx_crash";
  const char* scoreClip = "sfx_score";
  // Effects at the tail: vehicles face +x, so their local x runs forward
  // from the rear bumper.
  const char* tail = "tail";
  const char* exhaustPreset = "fx_exhaust";
  const char* trailPreset = "fx_trail";
  const char* poofPreset = "fx_poof";
  const char* streakPreset = "fx_boost_streak";
  const char* burstPreset = "Blaster";
  int underBody = -1;  // smoke and trail come out from under the vehicle
  int overBody = 1;
  const char* tapArea = "tapArea";
};
constexpr CarSenderValues kValues{};

engine::ParticleSystem& Effect(engine::Scene& scene, engine::GameObject& parent, const char* name,
                               const char* preset, int sortingOrder) {
  engine::ParticleSystem& effect = scene.CreateObject(name, &parent).AddComponent<engine::ParticleSystem>();
  effect.Load(preset);
  effect.sortingOrder = sortingOrder;
  return effect;
}

// Anchored to the left edge of the vehicle's rectangle, which follows the sprite's length.
engine::GameObject& Tail(engine::Scene& scene, engine::GameObject& root) {
  engine::GameObject& tail = scene.CreateObject(kValues.tail, &root);
  engine::RectTransform& rect = tail.transform().AddRect();
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  rect.sizeDelta = {0, 0};
  return tail;
}

// What a finger hits: an unseen rectangle centred on the vehicle that the vehicle sizes
// to its picture, or wider (Car::SizeTapArea); the picture itself catches nothing.
engine::RectTransform& TapArea(engine::Scene& scene, engine::GameObject& root, engine::Image& picture) {
  picture.raycastTarget = false;
  engine::GameObject& area = scene.CreateObject(kValues.tapArea, &root);
  engine::RectTransform& rect = area.transform().AddRect();
  engine::Image& hit = area.AddComponent<engine::Image>();
  hit.color.a = 0;
  hit.sortingOrder = picture.sortingOrder;
  return rect;
}

engine::GameObject& BuildCarSender(engine::Scene& scene, engine::GameObject* parent) {
  engine::GameObject& root = scene.CreateObject(kValues.name, parent);
  root.transform().AddRect();
  BaseButton& button = root.AddComponent<BaseButton>();
  button.myType = kValues.buttonType;
  button.useOnDown = kValues.reportOnPress;
  engine::Image& picture = root.AddComponent<engine::Image>();
  picture.sortingOrder = kValues.sortingOrder;
  engine::RigidBody& body = root.AddComponent<engine::RigidBody>();
  body.SetConstraints(kValues.constraints);
  engine::PolygonCollider& shape = root.AddComponent<engine::PolygonCollider>();
  engine::BoxCollider& close = root.AddComponent<engine::BoxCollider>();
  close.isTrigger = true;  // sized to each type's body (Car::SizeCloseSensor)
  Car& car = root.AddComponent<Car>();
  car.CloseCollider = &close;
  car.bodyShape = &shape;
  car.renderer = &picture;
  car.flashOverlay = &MakeFlashOverlay(picture);
  car.tapArea = &TapArea(scene, root, picture);
  engine::AudioSource& crash = root.AddComponent<engine::AudioSource>();
  crash.SetClip(kValues.crashClip);
  car.crashSound = &crash;

  engine::GameObject& tail = Tail(scene, root);
  Effect(scene, tail, "gasParticle", kValues.exhaustPreset, kValues.underBody);
  car.particlesExtreme = &Effect(scene, tail, "trail", kValues.trailPreset, kValues.underBody);
  car.particlesPoof = &Effect(scene, tail, "boostPuff", kValues.poofPreset, kValues.overBody);
  Effect(scene, car.particlesPoof->gameObject(), "boostStreak", kValues.streakPreset, kValues.underBody);
  Effect(scene, root, "Blaster", kValues.burstPreset, kValues.overBody);
  scene.CreateObject("AudioBlast", &root).AddComponent<engine::AudioSource>().SetClip(kValues.scoreClip);
  return root;
}

}  // namespace

void RegisterCarSender(engine::Resources& resources) {
  if (!resources.HasTemplate(kValues.name)) resources.RegisterTemplate(kValues.name, BuildCarSender);
}
