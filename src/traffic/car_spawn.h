#pragma once
// One spawn lane: an invisible marker whose world position and rotation are a
// new vehicle's start, with the lane's travel vector, goal and kind. Lane
// records never change during play.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class CarSpawn : public engine::Component {
 public:
  std::string direction;                  // the lane's name, a direction word
  engine::GameObject* goalLine = nullptr;  // only its world position is read
  float velocityX = 0;                     // travel vector, world units per second per unit of speed
  float velocityY = 0;
  std::string forceGoalType = "none";
  bool icedRoad = false;
  bool turningCar = false;
  bool boosterCar = false;
  std::int32_t boostAmt = 0;  // force along world y
  std::int32_t turnAmt = 0;   // degrees about the axis out of the screen
  bool flipTurnVelocity = false;
  std::vector<CarSpawn*> collisionChoices;  // lanes that cross this one, same board
  std::vector<CarSpawn*> oppositeChoices;

  // A random forced-pair partner; this lane itself when it lists none.
  CarSpawn* GetCollider();
  // A random alternative, or this lane when it has none.
  CarSpawn* GetOpposite();
};
