/*
 * Turns a button's type string into a call on Core: ButtonClick walks the tables that the screens
 * define and runs the method of the first matching row. Vehicles come the same way under the type
 * "car" and end in TapVehicle, which passes the tap to the car or, on the first play, steps the
 * tutorial on.
 */
#include "game/core/core.h"

#include "engine/scene/game_object.h"
#include "progression/meter_manager.h"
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
    Core::kGarageCommands, Core::kTutorialCommands, Core::kConsentCommands, Core::kSettingsCommands};

}  // namespace

// kTables above copies this span before its definition is reached. That works because a span over
// a constexpr array is constant-initialised, ahead of anything initialised at run time; a table
// filled at run time could be copied while still empty.
const std::span<const Core::Command> Core::kPlayCommands = kPlayRows;
const std::span<const std::span<const Core::Command>> Core::kCommandTables = kTables;

// A type without a row does nothing. If two tables held the same type, the earlier one in kTables
// would win.
void Core::ButtonClick(const std::string& _type, BaseButton& _ref) {
  for (const std::span<const Command> table : kCommandTables)
    for (const Command& command : table)
      if (command.type == _type) {
        (this->*command.run)(_type, _ref);
        return;
      }
}

void Core::TapVehicle(std::string_view, BaseButton& vehicle) {
  // Counted before the tutorial's checks, so a tap the script ignores still counts.
  ++carManager->stats.taps;
  Car& tapped = *vehicle.gameObject().GetComponent<Car>();
  if (!saveData.firstOpen) {
    tapped.CarTapped(true);
    return;
  }
  // The tutorial's script: a tap at the wrong moment changes nothing.
  if (tutorialState == 0 || (tutorialState == 1 && tapped.carID == 1) || tutorialState == 3) return;
  CancelInvoke<&Core::StartPointer>();
  // The script moves cars by their slot in the list, not by which one was tapped.
  Car& first = *carManager->cars[0];
  if (tutorialState == 1) {
    meterManager->starMeter->SetActive(true);
    first.FlashCar();
    carManager->cars[1]->CarTapped(false);
    // 1.5 means released but not yet through: FlashScore looks for this value at the crossing and
    // then schedules TutorialStage2.
    tutorialState = 1.5;
    tutorial0->SetActive(false);
    handPointer->SetActive(false);
  } else if (tutorialState == 2 && tutorial1->activeSelf()) {
    first.savedVelocity.x -= 1;
    first.savedVelocity.y = 0;
    first.CarTapped(true);
    tutorial1->SetActive(false);
    handPointer->SetActive(false);
    KillPointer();
  }
}
