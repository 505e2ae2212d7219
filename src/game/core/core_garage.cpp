// The garage: its grid, built once at start-up, and what the game-over
// screen's garage button and the garage's own buttons run.
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/results/game_over.h"
#include "game/scene/garage_screen.h"
#include "localization/localizer.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {
constexpr Core::Command kGarageRows[] = {
    {"garageBtn", &Core::OpenGarage},
    {"garageEntry", &Core::PressGarageEntry},
    {"garageBack", &Core::CloseGarage},
};
}  // namespace

const std::span<const Core::Command> Core::kGarageCommands = kGarageRows;

void Core::CreateGarageEntries(int amt) {
  namespace names = garage_screen;
  // The entries become children of the scroller's contents, so they belong to the scrolling list.
  engine::GameObject& contents = garageObj->scrollerContents->gameObject();
  for (int id = 0; id < amt; ++id) {
    engine::GameObject& copy = engine().resources().Instantiate(names::kEntry, gameObject().scene(), &contents);
    GarageBtn& entry = *copy.GetComponent<GarageBtn>();
    // Entries are appended and the list is not cleared first, so this method is meant to run once.
    garageEntries.push_back(&entry);
    // Two columns: even ids go left, odd ids right, and the integer division id / 2 gives the row.
    // Id 5 lands on the right in row 2, two row steps below the first.
    entry.button->x(id % 2 == 0 ? -names::kEntryX : names::kEntryX);
    entry.button->y(names::kFirstRowY - names::kRowStep * static_cast<float>(id / 2));
    // PressGarageEntry gets only the button, so this id is how the garage learns which entry was
    // pressed.
    entry.button->myID = id;
    entry.Setup(id);
    // Built after the start-up's text pass, so it binds its own label once.
    entry.LocalizeMe();
  }
  // The garage gets a pointer to Core's own list, not a copy, so the list has to live as long as
  // the garage uses it.
  garageObj->entries = &garageEntries;
  garageObj->listener = this;
}

void Core::OpenGarage(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  // Read before Open runs, so the check below rests on the state at the moment of the press,
  // whatever opening changes.
  const bool firstVisit = saveData.tollsOnboarding == Garage::kNeverOpened;
  garageObj->Open();
  gameOverRef->KillGButton();
  if (HelpBtn) HelpBtn->SetActive(false);
  Localizer::str(*gameOverRef->newTxt->txt, "cars");
  if (firstVisit) {
    // Opened before the hint's hand came: it must not come now.
    gameOverRef->CancelInvoke<&GameOver::DelayedTutorialBegin>();
    // The hint pointed the player to the garage, so once the garage is open its flag, its panel
    // and its pointer are all put away.
    gameOverRef->CarsTutorialRunning = false;
    gameOverRef->tutorial->active(false);
    gameOverRef->KillPointer();
  }
  // The cash is refreshed here because it may have changed since it was last shown.
  UpdateGoldValues();
  garageObj->CheckButtonStates();
}

void Core::PressGarageEntry(std::string_view, BaseButton& button) { garageObj->PressEntry(button.myID); }

void Core::CloseGarage(std::string_view, BaseButton&) {
  // While the garage may not be closed, the press does nothing at all: no vibration, and the help
  // button stays hidden.
  if (!Garage::MayClose()) return;
  if (HelpBtn) HelpBtn->SetActive(true);
  Util::Vibrate(platform::HapticPattern::Selection);
  garageObj->Close();
  // The garage may have changed the car, so the game-over screen's picture is brought up to date.
  gameOverRef->UpdateCarImage();
}

// The garage reaches this through the listener set in CreateGarageEntries, so both cash displays
// follow a change made there.
void Core::CashChanged() { UpdateGoldValues(); }
