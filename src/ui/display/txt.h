#pragma once
// A display object that shows one text.
#include <string>

#include "engine/scene/graphic.h"
#include "ui/display/base_obj.h"

class Txt : public BaseObj {
 public:
  engine::Text* txt = nullptr;

  // "TXT WAS NULL" when there is no text component.
  std::string text() const;
  // Logs "SET TEXT BUT WAS NULL" and changes nothing when there is none.
  void text(const std::string& value);
  // Outlines are not drawn; kept so screens can ask for one.
  void SetStroke(const std::string& _color, double amt, double face);
};
