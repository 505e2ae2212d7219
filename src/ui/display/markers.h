#pragma once
// Small components and records of the toolkit.
#include "engine/core/log.h"
#include "engine/scene/component.h"

// Marks a scene object; nothing runs.
class BaseGO : public engine::Component {};

// A scene control may be wired to HandleClick; it proves the wiring.
class ButtonAction : public engine::Component {
 public:
  void HandleClick() { engine::log::Debug("I am alive!"); }
};

// The parameter record of t::delayedParams.
struct GenericObj {
  double savedX = 0;
};
