#include "game/core/core.h"

void Core::ButtonClick(const std::string& _type, BaseButton&) {
  // The command table grows with the screens; a type it does not know is ignored.
  if (_type.empty()) return;
}
