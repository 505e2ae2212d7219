/*
 * Equips a scene node that already shows a hazard's picture with a collider and the component that
 * drives the hazard, chosen by the object's class. Moving hazards also get a kinematic body, which
 * their component holds by pointer. Fields the board file omits keep the component's own defaults.
 * Both entry points end in AddCrashStatic when a crash type applies, so the flash overlay is made
 * from the Image already on the node.
 */
#include "traffic/board_file/board_hazards.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "traffic/board_file/board_schema.h"
#include "traffic/boat_mover.h"
#include "traffic/car_flash.h"
#include "traffic/crash_static.h"
#include "traffic/spinner.h"
#include "traffic/train_spawn.h"

namespace board_hazards {
namespace {

namespace schema = board_schema;

// The white silhouette of the hazard's picture, when it has one.
engine::Image* FlashOverlayFor(engine::GameObject& node) {
  engine::Image* picture = node.GetComponent<engine::Image>();
  return picture ? &MakeFlashOverlay(*picture) : nullptr;
}

// The picture's own size, before the object's scale.
engine::Vec2 PictureSize(const TiledTile& tile) {
  // Taken from the tile, not the object's size on the board, because the object's scale comes on
  // top.
  return {static_cast<float>(tile.width * engine::Image::kUnitsPerPixel),
          static_cast<float>(tile.height * engine::Image::kUnitsPerPixel)};
}

void AddCrashStatic(engine::GameObject& node, const std::string& type) {
  auto& hazard = node.AddComponent<CrashStatic>();
  hazard.CrashType = type;
  hazard.flashOverlay = FlashOverlayFor(node);
}

}  // namespace

void AddHazard(engine::GameObject& node, const TiledObject& object, const TiledTile& tile) {
  const auto& p = object.properties;
  auto& body = node.AddComponent<engine::RigidBody>();
  body.SetBodyType(engine::BodyType::Kinematic);
  node.AddComponent<engine::BoxCollider>().size = PictureSize(tile);
  if (object.cls == schema::kTrainClass) {
    auto& train = node.AddComponent<TrainSpawn>();
    // The component drives this same body, so the body has to be added first.
    train.body = &body;
    train.neverFlash = schema::FlagOr(p, "neverFlash", train.neverFlash);
    train.direction = schema::TextOr(p, "direction", train.direction);
    train.danger2 = schema::FlagOr(p, "danger2", train.danger2);
    train.speedMod = static_cast<float>(schema::NumberOr(p, "speedMod", train.speedMod));
    train.flashOverlay = FlashOverlayFor(node);
  } else if (object.cls == schema::kBoatClass) {
    auto& boat = node.AddComponent<BoatMover>();
    boat.body = &body;
    boat.direction = schema::TextOr(p, "direction", boat.direction);
  } else {
    // Every class other than train and boat lands here, so callers filter with IsHazardClass
    // beforehand.
    node.AddComponent<Spinner>().body = &body;
  }
  if (const TiledProperty* type = schema::Get(p, "CrashType")) AddCrashStatic(node, type->text);
}

// No body: the box stays where the board put it. A hole takes vehicles at its
// mouth, so they sink over the pit rather than at its rim.
void AddStaticHazard(engine::GameObject& node, const TiledObject& object, const TiledTile& tile) {
  const std::string type = schema::TextOr(object.properties, "CrashType", "");
  auto& box = node.AddComponent<engine::BoxCollider>();
  // A hole with a 200 by 100 picture gets a 100 by 50 box, a quarter of the area.
  box.size = PictureSize(tile) * (type == CrashStatic::kHole ? kHoleMouth : 1.0f);
  box.isTrigger = schema::FlagOr(object.properties, "isTrigger", false);
  AddCrashStatic(node, type);
}

}  // namespace board_hazards
