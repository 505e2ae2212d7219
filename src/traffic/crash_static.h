#pragma once
// A static hazard of a board: a hole that vehicles sink into, or a solid
// obstacle that flashes when hit. Its collider may be solid or a trigger.
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

class CrashStatic : public engine::Component {
 public:
  static constexpr const char* kHole = "hole";

  std::string CrashType;
  // The white overlay of the hazard's picture; without one Flash does nothing.
  engine::Image* flashOverlay = nullptr;

  void Flash();
};
