#pragma once
// Answers the demo screen's buttons, hands every other type on to the
// controller that was registered before it, and keeps its button pulsing.
#include <string>

#include "ui/display/base_button.h"
#include "ui/display/button_controller.h"
#include "ui/widgets/logger.h"

namespace app {

class DemoController : public engine::Component, public ButtonController {
 public:
  BaseButton* pulseButton = nullptr;
  Logger* logger = nullptr;
  int* clicks = nullptr;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& _type, BaseButton& _ref) override;
  // Scale to 1, swing to 1.1 and back four times, again in 2 s.
  void Pulse();

 private:
  ButtonController* next_ = nullptr;
};

}  // namespace app
