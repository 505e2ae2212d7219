#include "game/core/core.h"

#include "engine/scene/game_object.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"

namespace {

constexpr Core::Command kPlayRows[] = {
    {"car", &Core::TapVehicle},
};

// The screens still to come add their tables here.
const std::span<const Core::Command> kTables[] = {
    Core::kPlayCommands, Core::kRunCommands,      Core::kContinueCommands, Core::kCollectCommands,
    Core::kHelpCommands, Core::kEnjoyingCommands, Core::kLanguageCommands, Core::kLevelSelectCommands,
    Core::kGarageCommands};

}  // namespace

const std::span<const Core::Command> Core::kPlayCommands = kPlayRows;
const std::span<const std::span<const Core::Command>> Core::kCommandTables = kTables;

void Core::ButtonClick(const std::string& _type, BaseButton& _ref) {
  for (const std::span<const Command> table : kCommandTables)
    for (const Command& command : table)
      if (command.type == _type) {
        (this->*command.run)(_type, _ref);
        return;
      }
}

void Core::TapVehicle(std::string_view, BaseButton& vehicle) {
  // Waiting for the tutorial: its own handling of vehicle taps while firstOpen is true.
  if (saveData.firstOpen) return;
  ++carManager->stats.taps;
  vehicle.gameObject().GetComponent<Car>()->CarTapped(true);
}
