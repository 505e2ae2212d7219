#include <array>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/garage/garage_btn.h"
#include "game/scene/complete_popup_screen.h"
#include "game/scene/continue_screen.h"
#include "game/scene/enjoying_screen.h"
#include "game/scene/garage_screen.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/help_screen.h"
#include "game/scene/level_select_screen.h"
#include "game/scene/rate_prompt_screen.h"
#include "game/scene/tolls_popup_screen.h"
#include "game/scene/tutorial_screen.h"
#include "game/set_language.h"
#include "state/gv.h"
#include "localization/languages.h"
#include "localization/localizer.h"
#include "progression/meter_manager.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

constexpr Core::FixedText kFixedTextRows[] = {
    {&Core::ContinuePopup, continue_screen::kHeartContinueTxt, "continue", ""},
    {&Core::EnjoyingPopup, enjoying_screen::kEnjoyMain, "enjoying", ""},
    {&Core::EnjoyingPopup, enjoying_screen::kYesEnjoyPath, "yes", ""},
    {&Core::EnjoyingPopup, enjoying_screen::kNoEnjoyPath, "no", ""},
    {&Core::RatePrompt, rate_prompt_screen::kTitle, "likeZoomtown", ""},
    {&Core::RatePrompt, rate_prompt_screen::kMessage, "helpRateUs", ""},
    {&Core::RatePrompt, rate_prompt_screen::kRateTxtPath, "rate", ""},
    {&Core::RatePrompt, rate_prompt_screen::kLaterTxtPath, "later", ""},
    {&Core::tutorial0, tutorial_screen::kTut0a, "woah", ""},
    {&Core::tutorial0, tutorial_screen::kTut0b, "tapTruck", ""},
    {&Core::tutorial1, tutorial_screen::kTut1a, "greatJob", ""},
    {&Core::tutorial1, tutorial_screen::kTut1b, "tapUnfreeze", ""},
    {&Core::tutorial2, tutorial_screen::kTut2a, "seeHowLong", ""},
    {&Core::ContinuePopup, continue_screen::kContinueTxtPath, "tapToContinue", ""},
    {&Core::HelpPopup, help_screen::kHelpTitle, "howToPlay", ""},
    {&Core::HelpPopup, help_screen::kHelp0, "tapToStop", ""},
    {&Core::HelpPopup, help_screen::kHelp1, "dontCrash", ""},
    {&Core::TollsScreen, tolls_popup_screen::kTolls0Path, "mayorNeedsCash", ""},
    {&Core::TollsScreen, tolls_popup_screen::kTolls1Path, "collectCash", ""},
    {&Core::TollsScreen, tolls_popup_screen::kContinueTxtPath, "continue", ""},
    {&Core::CompleteScreen, complete_popup_screen::kX1TxtPath, "collectNum", "x1"},
    {&Core::CompleteScreen, complete_popup_screen::kX2TxtPath, "collectNum2", "x2"},
    {&Core::CompleteScreen, complete_popup_screen::kMayorTxtPath, "mayor", ""},
    {&Core::CompleteScreen, complete_popup_screen::kNiceJobPath, "niceJob", ""},
    {&Core::CompleteScreen, complete_popup_screen::kTxtCollectedPath, "collected", ""},
    {&Core::gameOver, game_over_screen::kCashTxtPath, "cash", ""},
    {&Core::gameOver, game_over_screen::kPlayTxtPath, "play", ""},
    {&Core::gameOver, game_over_screen::kNewLabelPath, "new", ""},
    {&Core::gameOver, game_over_screen::kJackpotTxtPath, "jackPot", ""},
    {&Core::LevelSelectScreen, level_select_screen::kTxtRegularPath, "regular", ""},
    {&Core::LevelSelectScreen, level_select_screen::kTxtExclusivePath, "exclusive", ""},
    {&Core::GarageScreen, garage_screen::kTitle, "cars", ""},
    {&Core::GarageScreen, garage_screen::kTutorialTxtPath, "newCarsMoreMoney", ""},
};

// The popup's own buttons, then one button per language.
constexpr auto kLanguageRows = [] {
  std::array<Core::Command, localization::kLanguages.size() + 2> rows{{
      {"openLanguagePopup", &Core::OpenLanguagePopup},
      {"closeLanguage", &Core::CloseLanguagePopup},
  }};
  for (std::size_t i = 0; i < localization::kLanguages.size(); ++i)
    rows[i + 2] = {localization::kLanguages[i].buttonType, &Core::PickLanguage};
  return rows;
}();

engine::Text* TextAt(engine::GameObject* screen, std::string_view path) {
  engine::GameObject* object = screen ? screen->Find(path) : nullptr;
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

void Bind(engine::GameObject* screen, std::string_view path, const char* key, const char* num = "") {
  if (engine::Text* text = TextAt(screen, path))
    Localizer::str(*text, key, num);
  else
    engine::log::Error("no text \"" + std::string(path) + "\" for the key \"" + key + "\"");
}

}  // namespace

const std::span<const Core::FixedText> Core::kFixedTexts = kFixedTextRows;
const std::span<const Core::Command> Core::kLanguageCommands = kLanguageRows;

void Core::LocalizeMisc() {
  for (const FixedText& fixed : kFixedTexts) Bind(this->*fixed.screen, fixed.path, fixed.key, fixed.num);
  for (engine::Text* excellent : {tutorialExcellent, tutorialExcellentShadow})
    if (excellent) Localizer::str(*excellent, "excellent");
  Localizer::str(*meterManager->niceTxt->txt, "close");
  // Waiting for the settings screen: "languageButton" on its languageText.
  SetLocImages();
  for (GarageBtn* entry : garageEntries) entry->LocalizeMe();
}

void Core::SetLocImages() {
  // Waiting for the onboarding's pictures ("excellent_eng", "excellent_zh"):
  // until then the "excellent" caption shows in every language.
  const std::string& language = saveData.activeLanguage;
  const bool cjk = language == "zh" || language == "ja" || language == "ko";
  if (engine::Text* continueTxt = TextAt(ContinuePopup, continue_screen::kContinueTxtPath))
    continueTxt->lineSpacing = cjk ? 0 : -20;
}

void Core::OpenLanguagePopup(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  languagePopup->Open();
}

void Core::CloseLanguagePopup(std::string_view, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  languagePopup->Close();
}

void Core::PickLanguage(std::string_view type, BaseButton&) {
  Util::Vibrate(platform::HapticPattern::Selection);
  game::SetLanguage(std::string(localization::LanguageOfButton(type)->code));
  languagePopup->SetLanguage();
}
