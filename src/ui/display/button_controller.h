#pragma once
// What buttons report to: the game's controller implements it and registers
// itself while it runs.
#include <string>

class BaseButton;

class ButtonController {
 public:
  virtual ~ButtonController() = default;
  // Any type string; unknown ones are ignored by the controller.
  virtual void ButtonClick(const std::string& _type, BaseButton& _ref) = 0;

  static ButtonController* registered;
};
