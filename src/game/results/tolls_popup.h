#pragma once
// The cash introduction, shown once a save before the second level's run:
// the mayor needs the cash of every crossing. Its button reports
// "tollsContinue"; the controller closes it and starts the run.
#include "engine/scene/component.h"

namespace engine {
class Image;
}
class BaseObj;
class Txt;

class TollsPopup : public engine::Component {
 public:
  // Set in the scene.
  BaseObj* tollsContent = nullptr;
  engine::Image* overlay = nullptr;
  Txt* tolls0 = nullptr;
  Txt* tolls1 = nullptr;
  Txt* continueTxt = nullptr;

  // Marks the introduction as shown and saves.
  void Display();
  void Close();
};
