#include "traffic/car_sender.h"

#include "engine/core/math.h"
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
  // The near-miss sensor, in the vehicle's unscaled units: about 0.15 world
  // units around the body of a vehicle of the usual size.
  engine::Vec2 closeSize{1.35f, 1.05f};
  unsigned constraints = engine::kFreezeRotation;
};
constexpr CarSenderValues kValues{};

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
  close.isTrigger = true;
  close.size = kValues.closeSize;
  Car& car = root.AddComponent<Car>();
  car.CloseCollider = &close;
  car.bodyShape = &shape;
  car.renderer = &picture;
  car.flashOverlay = &MakeFlashOverlay(root);
  car.flashOverlay->sortingOrder = kValues.sortingOrder;
  // Waiting for particle effects and sound: "gasParticle", "Blaster", "AudioBlast".
  return root;
}

}  // namespace

void RegisterCarSender(engine::Resources& resources) {
  if (!resources.HasTemplate(kValues.name)) resources.RegisterTemplate(kValues.name, BuildCarSender);
}
