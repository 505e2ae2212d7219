#include "traffic/car_spawn.h"

#include "ui/util/util.h"

CarSpawn* CarSpawn::GetCollider() {
  // Boards with forced pairs always list partners; without one, a same-stream send is harmless.
  if (collisionChoices.empty()) return this;
  return collisionChoices[static_cast<std::size_t>(Util::Rand(static_cast<int>(collisionChoices.size())))];
}

CarSpawn* CarSpawn::GetOpposite() {
  if (oppositeChoices.empty()) return this;
  return oppositeChoices[static_cast<std::size_t>(Util::Rand(static_cast<int>(oppositeChoices.size())))];
}
