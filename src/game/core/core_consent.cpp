// The consent pages: their buttons reach the page controller, and the
// settings open their options page over the running game.
#include <array>
#include <iterator>

#include "engine/scene/game_object.h"
#include "game/consent/consent_record.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/consent/toggle_controller.h"
#include "game/consent/toggle_controller_analytics.h"
#include "game/consent/toggle_controller_personalised_ads.h"
#include "game/core/core.h"
#include "ui/util/util.h"

namespace {

// Pairs a button's type with the page controller's method. These buttons share one Core handler,
// PressConsentPage, so a new page button needs a row here and no new Core method.
struct PageButton {
  std::string_view type;
  void (GDPRManager::*press)();
};

constexpr PageButton kPageButtons[] = {
    {"gdprPlay", &GDPRManager::PlayBtn},           {"gdprMoreInfo", &GDPRManager::MoreInfoBtn},
    {"gdprBack", &GDPRManager::BackBtn},           {"gdprMoreInfo2", &GDPRManager::MoreInfoBtn2},
    {"gdprPrivacy", &GDPRManager::HereBtn},        {"gdprPlay2", &GDPRManager::PlayBtn2},
    {"gdprLetMeFix", &GDPRManager::LetMeFixBtn},   {"gdprUnderstand", &GDPRManager::understandBtn},
};

constexpr Core::Command kToggleRows[] = {
    {"gdprAgree", &Core::SlideAgreement},
    {"gdprAnalytics", &Core::ToggleAnalyticsChoice},
    {"gdprAds", &Core::TogglePersonalisedAdsChoice},
    {"gdprSettings", &Core::ConsentOptionsPressed},
};

// The toggles' and the settings' rows, then one row per page button.
constexpr auto kConsentRows = [] {
  // Sized from both source arrays, here 4 + 8 = 12 rows, so a row added to either one is carried
  // over without touching this code. The whole table is built at compile time.
  std::array<Core::Command, std::size(kToggleRows) + std::size(kPageButtons)> rows{};
  std::size_t next = 0;
  for (const Core::Command& row : kToggleRows) rows[next++] = row;
  for (const PageButton& button : kPageButtons) rows[next++] = {button.type, &Core::PressConsentPage};
  return rows;
}();

}  // namespace

const std::span<const Core::Command> Core::kConsentCommands = kConsentRows;

// The pages keep the stored choices from then on.
void Core::OpenConsentOptions() {
  // The stored choices are handed over before BeginOptions, so they are in place when the options
  // page starts.
  ShowStoredChoices(saveData, *gdprManager->persistantData);
  gdprManager->BeginOptions();
}

void Core::ConsentOptionsPressed(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  OpenConsentOptions();
}

void Core::PressConsentPage(std::string_view type, BaseButton&) {
  // The command row carries no page method, so the type is looked up a second time here. A press
  // through ButtonClick finds its row, because the command rows were made from this same array.
  for (const PageButton& button : kPageButtons)
    if (button.type == type) return (gdprManager->*button.press)();
}

void Core::SlideAgreement(std::string_view, BaseButton& toggle) {
  // The controller is taken from the pressed button's own object, so that object has to carry a
  // ToggleController.
  toggle.gameObject().GetComponent<ToggleController>()->Switching();
}

void Core::ToggleAnalyticsChoice(std::string_view, BaseButton&) {
  // The toggle itself holds the state: the handler reads isOn and passes the opposite, so Core
  // keeps no copy that could drift.
  gdprManager->analyticsToggle->Toggle(!gdprManager->analyticsToggle->isOn);
}

void Core::TogglePersonalisedAdsChoice(std::string_view, BaseButton&) {
  gdprManager->personalToggle->Toggle(!gdprManager->personalToggle->isOn);
}

void Core::ConsentGiven() { LoadComplete(); }
