#pragma once
// Scene component that copies the remote tuning into gv at start-up.
#include "engine/scene/component.h"
#include "engine/scene/graphic.h"

class FBRef : public engine::Component {
 public:
  // Where the read-out goes: the settings screen's debug text, wired by Core.
  // Nothing is written while it is null.
  engine::Text* debugTxt = nullptr;

  void Setup();
  // gv gets the DVR values; debugTxt reads them as "level:easier:crash".
  void UpdateValues2();
};
