/*
 * Start puts this controller at the head of a linked chain and ButtonClick walks down it through
 * next_ for types it does not answer itself.
 */
#include "app/demo/demo_controller.h"

#include "ui/tween/t.h"
#include "ui/tween/to.h"

namespace app {

void DemoController::Start() {
  next_ = ButtonController::registered;
  ButtonController::registered = this;
  Pulse();
}

void DemoController::OnDestroy() {
  if (ButtonController::registered == this) ButtonController::registered = next_;
}

void DemoController::Pulse() {
  // Dropping the pending call first leaves one timer running, however often Pulse is called.
  CancelInvoke<&DemoController::Pulse>();
  pulseButton->scale(1);
  to options;
  options.scale = 1.1;
  options.repeat = 4;
  options.yoyo = true;
  t::go(*pulseButton, 0.2, options);
  Invoke<&DemoController::Pulse>(2.0);
}

void DemoController::ButtonClick(const std::string& _type, BaseButton& _ref) {
  // Counted before the type is looked at, so presses handed on to next_ count too.
  ++*clicks;
  if (_type == "demoTap") logger->AddStr("tapped " + std::to_string(*clicks));
  else if (_type == "entry") logger->AddStr("entry " + std::to_string(_ref.myID));
  else if (_type == "showLogger") logger->active(true);
  else if (_type == "closeLogger") logger->active(false);
  else if (_type == "clearLogger") logger->Clear();
  else if (next_) next_->ButtonClick(_type, _ref);
}

}  // namespace app
