#include "game/core/core.h"

#include "engine/scene/game_object.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"

void Core::ButtonClick(const std::string& _type, BaseButton& _ref) {
  // The command table grows with the screens; a type it does not know is ignored.
  if (_type.empty()) return;
  if (LanguageCommand(_type)) return;
  if (_type == "car") {
    // Waiting for the tutorial: its own handling of vehicle taps while firstOpen is true.
    if (saveData.firstOpen) return;
    ++carManager->stats.taps;
    _ref.gameObject().GetComponent<Car>()->CarTapped(true);
  } else if (_type == "retry") {
    PostRetry();
  }
}
