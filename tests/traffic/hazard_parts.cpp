/*
 * Builds hazards on a test's board out of real engine objects. Trains, boats and spinners all
 * start from the same kinematic box parented to the board, then get their own component, which is
 * pointed at the body that box already carries. Trains and crashing boats also get a see-through
 * overlay for their flash. The helpers only assemble and configure; the caller gets a reference to
 * the new component and can adjust it further.
 */
#include "traffic/hazard_parts.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "traffic/boat_mover.h"
#include "traffic/board_base.h"
#include "traffic/crash_static.h"
#include "traffic/spinner.h"
#include "traffic/train_spawn.h"

namespace traffic_test {
namespace {

engine::GameObject& Box(BoardBase& board, const char* name, engine::Vec2 at) {
  engine::GameObject& object = board.gameObject().scene().CreateObject(name, &board.gameObject());
  // Relative to the board object, so the hazard lands at these world coordinates only while the
  // board itself is unmoved and unscaled.
  object.transform().SetLocalPosition({at.x, at.y, 0});
  // Kinematic bodies are not pushed by contacts or forces, so a vehicle running into the hazard
  // does not shift it.
  object.AddComponent<engine::RigidBody>().SetBodyType(engine::BodyType::Kinematic);
  object.AddComponent<engine::BoxCollider>().size = kHazardSize;
  return object;
}

engine::Image& Overlay(engine::GameObject& object) {
  engine::GameObject& flash = object.scene().CreateObject("Flash", &object);
  engine::Image& image = flash.AddComponent<engine::Image>();
  // Zero alpha keeps the overlay invisible until something raises it.
  image.color = {1, 1, 1, 0};
  return image;
}

}  // namespace

TrainSpawn& AddTrain(BoardBase& board, engine::Vec2 at, const std::string& direction, float speedMod) {
  engine::GameObject& object = Box(board, "train", at);
  TrainSpawn& train = object.AddComponent<TrainSpawn>();
  // Relies on Box having added the body; without it this pointer would be null.
  train.body = object.GetComponent<engine::RigidBody>();
  train.direction = direction;
  train.speedMod = speedMod;
  train.flashOverlay = &Overlay(object);
  return train;
}

BoatMover& AddBoat(BoardBase& board, engine::Vec2 at, const std::string& direction, bool crashes) {
  engine::GameObject& object = Box(board, "boat", at);
  BoatMover& boat = object.AddComponent<BoatMover>();
  boat.body = object.GetComponent<engine::RigidBody>();
  boat.direction = direction;
  // Without this part the boat still has its solid box, but no CrashStatic and no overlay.
  if (crashes) {
    CrashStatic& hazard = object.AddComponent<CrashStatic>();
    hazard.CrashType = "boat";
    hazard.flashOverlay = &Overlay(object);
  }
  return boat;
}

Spinner& AddSpinner(BoardBase& board, engine::Vec2 at) {
  engine::GameObject& object = Box(board, "spinner", at);
  Spinner& spinner = object.AddComponent<Spinner>();
  spinner.body = object.GetComponent<engine::RigidBody>();
  return spinner;
}

void AddArrows(BoardBase& board) {
  engine::Scene& scene = board.gameObject().scene();
  board.DangerArrow = &scene.CreateObject("DangerArrow", &board.gameObject());
  board.DangerArrow2 = &scene.CreateObject("DangerArrow2", &board.gameObject());
  // Hidden from the start, so a test that later finds one active knows it was switched on during
  // the run.
  board.DangerArrow->SetActive(false);
  board.DangerArrow2->SetActive(false);
}

}  // namespace traffic_test
