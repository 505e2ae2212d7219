/*
 * Puts the screens' words and caption pictures into the active language and runs the language
 * popup's buttons. LocalizeMisc walks the table of fixed texts, finds each object by its screen
 * and path and binds it to a key through Localizer, then calls SetLocImages for what depends on
 * the language itself. SetLocImages reads saveData.activeLanguage, so a language has to be chosen
 * before LocalizeMisc runs. The command table is built at compile time from
 * localization::kLanguages and routes one button per language to PickLanguage.
 */
#include <array>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/garage/garage_btn.h"
#include "game/scene/complete_popup_screen.h"
#include "game/scene/continue_screen.h"
#include "game/scene/enjoying_screen.h"
#include "game/scene/garage_screen.h"
#include "game/scene/gdpr_screen.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/help_screen.h"
#include "game/scene/level_select_screen.h"
#include "game/scene/rate_prompt_screen.h"
#include "game/scene/settings_popup_screen.h"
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

// Each row names its screen by a pointer to a Core member, not by an object, so the table can be
// constexpr and is resolved against the running Core as LocalizeMisc walks it. A path that leads
// to no text is logged and skipped. The last column is passed on to Localizer::str; only the two
// collect captions fill it, with x1 and x2.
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
    {&Core::tutorial2, tutorial_screen::kDoneLabelPath, "play", ""},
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
    {&Core::gameOver, game_over_screen::kLevelSelectTutorialTxt, "levelSelectAndInfiniteMode", ""},
    {&Core::LevelSelectScreen, level_select_screen::kTxtRegularPath, "regular", ""},
    {&Core::LevelSelectScreen, level_select_screen::kTxtExclusivePath, "exclusive", ""},
    {&Core::GarageScreen, garage_screen::kTitle, "cars", ""},
    {&Core::GarageScreen, garage_screen::kTutorialTxtPath, "newCarsMoreMoney", ""},
    {&Core::SettingsPopup, settings_popup_screen::kSettingsTitle, "settings", ""},
    {&Core::SettingsPopup, settings_popup_screen::kLanguageTextPath, "languageButton", ""},
    {&Core::SettingsPopup, settings_popup_screen::kNoteLabelPath, "sound", ""},
    {&Core::SettingsPopup, settings_popup_screen::kHapticsLabelPath, "haptics", ""},
    {&Core::SettingsPopup, settings_popup_screen::kMotionLabelPath, "reduceMotion", ""},
    {&Core::SettingsPopup, settings_popup_screen::kPrivacyLabelPath, "privacyPolicy", ""},
    {&Core::SettingsPopup, settings_popup_screen::kTermsLabelPath, "termsOfService", ""},
    {&Core::SettingsPopup, settings_popup_screen::kGdprLabelPath, "consentSettings", ""},
    {&Core::GDPRScreen, gdpr_screen::kTitlePath, "consentTitle", ""},
    {&Core::GDPRScreen, gdpr_screen::kBodyPath, "consentBody", ""},
    {&Core::GDPRScreen, gdpr_screen::kAgreeTxtPath, "consentAgree", ""},
    {&Core::GDPRScreen, gdpr_screen::kPlayTxtPath, "consentPlay", ""},
    {&Core::GDPRScreen, gdpr_screen::kMoreInfoTxtPath, "consentMoreInfo", ""},
    {&Core::GDPRScreen, gdpr_screen::kInfoTitlePath, "consentInfoTitle", ""},
    {&Core::GDPRScreen, gdpr_screen::kInfoBodyPath, "consentInfoBody", ""},
    {&Core::GDPRScreen, gdpr_screen::kOptionsTxtPath, "consentOptions", ""},
    {&Core::GDPRScreen, gdpr_screen::kBackTxtPath, "consentBack", ""},
    {&Core::GDPRScreen, gdpr_screen::kChoicesTitlePath, "consentChoicesTitle", ""},
    {&Core::GDPRScreen, gdpr_screen::kAnalyticsTxtPath, "consentAnalytics", ""},
    {&Core::GDPRScreen, gdpr_screen::kPrivacyTxtPath, "consentPrivacy", ""},
    {&Core::GDPRScreen, gdpr_screen::kPlay2TxtPath, "consentPlay", ""},
    {&Core::GDPRScreen, gdpr_screen::kNoAnalyticsTitlePath, "consentNoAnalyticsTitle", ""},
    {&Core::GDPRScreen, gdpr_screen::kNoAnalyticsBodyPath, "consentNoAnalyticsBody", ""},
    {&Core::GDPRScreen, gdpr_screen::kLetMeFixTxtPath, "consentLetMeFix", ""},
    {&Core::GDPRScreen, gdpr_screen::kUnderstandTxtPath, "consentUnderstand", ""},
};

// The popup's own buttons, then one button per language.
constexpr auto kLanguageRows = [] {
  // Room for the popup's two commands plus one row per language. Another fixed command means
  // raising both this 2 and the offset in the loop, or the first language would overwrite it.
  std::array<Core::Command, localization::kLanguages.size() + 2> rows{{
      {"openLanguagePopup", &Core::OpenLanguagePopup},
      {"closeLanguage", &Core::CloseLanguagePopup},
  }};
  // Languages start at index 2, behind the popup's own rows: three languages would make five rows,
  // with the loop filling 2, 3 and 4.
  for (std::size_t i = 0; i < localization::kLanguages.size(); ++i)
    rows[i + 2] = {localization::kLanguages[i].buttonType, &Core::PickLanguage};
  return rows;
}();

// Gives null for an absent screen, an unknown path or an object without a Text, so callers need
// one test for all three.
engine::Text* TextAt(engine::GameObject* screen, std::string_view path) {
  engine::GameObject* object = screen ? screen->Find(path) : nullptr;
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

// A null screen ends in the same error line as a wrong path, and LocalizeMisc goes on with the
// remaining rows.
void Bind(engine::GameObject* screen, std::string_view path, const char* key, const char* num = "") {
  if (engine::Text* text = TextAt(screen, path))
    Localizer::str(*text, key, num);
  else
    engine::log::Error("no text \"" + std::string(path) + "\" for the key \"" + key + "\"");
}

// The sprite at the picture's height, as wide as its own shape makes it.
void ShowPicture(engine::GameObject& picture, const std::string& sprite) {
  // The object must carry an Image and a RectTransform; neither is tested for.
  picture.GetComponent<engine::Image>()->sprite = sprite;
  const engine::Vec2 pixels = engine::SpritePixelSize(picture.scene().engine().resources(), sprite);
  engine::RectTransform& rect = *picture.rectTransform();
  // Only the width changes: a sprite of 400 by 100 pixels in a picture 50 high becomes 50 * 400 /
  // 100 = 200 wide. As the height is kept, a later call for another sprite starts from the same
  // height and no error builds up. The sprite's pixel height must not be zero.
  rect.SetSize({rect.size().y * pixels.x / pixels.y, rect.size().y});
}

}  // namespace

const std::span<const Core::FixedText> Core::kFixedTexts = kFixedTextRows;
const std::span<const Core::Command> Core::kLanguageCommands = kLanguageRows;

// Start-up can run this twice, for the consent pages and again in LoadComplete, so each step has
// to bear repeating. The screens may be absent, but meterManager and its niceTxt must exist.
void Core::LocalizeMisc() {
  for (const FixedText& fixed : kFixedTexts) Bind(this->*fixed.screen, fixed.path, fixed.key, fixed.num);
  for (engine::Text* excellent : {tutorialExcellent, tutorialExcellentShadow})
    if (excellent) Localizer::str(*excellent, "excellent");
  Localizer::str(*meterManager->niceTxt->txt, "close");
  SetLocImages();
  for (GarageBtn* entry : garageEntries) entry->LocalizeMe();
}

// Picture and text exclude each other: for "zh" the picture shows and both texts are hidden, for
// "ja" it is the other way round.
void Core::SetLocImages() {
  const std::string& language = saveData.activeLanguage;
  // English and Chinese have the caption drawn as a picture; the others show it as text.
  const bool pictured = language == "eng" || language == "zh";
  if (engine::GameObject* picture = tutorial2 ? tutorial2->Find(tutorial_screen::kTutImage) : nullptr) {
    picture->SetActive(pictured);
    // The sprite name ends in the language code, as in excellent_eng, so a language added to the
    // pictured ones needs a sprite named the same way.
    if (pictured) ShowPicture(*picture, "excellent_" + language);
  }
  for (engine::Text* caption : {tutorialExcellent, tutorialExcellentShadow})
    if (caption) caption->gameObject().SetActive(!pictured);
  const bool cjk = language == "zh" || language == "ja" || language == "ko";
  // Both values are written out, so going from "ja" back to "eng" restores -20 instead of keeping
  // the 0.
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
  // The lookup's result is dereferenced untested, so the type must be the buttonType of a
  // language; kLanguageRows registers this handler for exactly those.
  game::SetLanguage(std::string(localization::LanguageOfButton(type)->code));
  languagePopup->SetLanguage();
}
