#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/set_language.h"
#include "state/gv.h"
#include "localization/languages.h"
#include "localization/localizer.h"
#include "progression/meter_manager.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

// A fixed text: the screen that holds it, its path under the screen, its key
// and the number for "{number}".
struct FixedText {
  engine::GameObject* Core::*screen;
  const char* path;
  const char* key;
  const char* num;
};

constexpr FixedText kFixedTexts[] = {
    {&Core::ContinuePopup, "heartContinueTxt", "continue", ""},
    {&Core::EnjoyingPopup, "enjoyMain", "enjoying", ""},
    {&Core::EnjoyingPopup, "EnjoyingYes/yesEnjoy", "yes", ""},
    {&Core::EnjoyingPopup, "EnjoyingNo/noEnjoy", "no", ""},
    {&Core::tutorial0, "tut0a", "woah", ""},
    {&Core::tutorial0, "tut0b", "tapTruck", ""},
    {&Core::tutorial1, "tut1a", "greatJob", ""},
    {&Core::tutorial1, "tut1b", "tapUnfreeze", ""},
    {&Core::tutorial2, "tut2a", "seeHowLong", ""},
    {&Core::ContinuePopup, "tapToContinue/continueTxt", "tapToContinue", ""},
    {&Core::HelpPopup, "helpTitle", "howToPlay", ""},
    {&Core::HelpPopup, "help0", "tapToStop", ""},
    {&Core::HelpPopup, "help1", "dontCrash", ""},
    {&Core::gameOver, "cashTxt", "cash", ""},
    {&Core::gameOver, "retryBtn/playTxt", "play", ""},
};

engine::Text* TextAt(engine::GameObject* screen, const char* path) {
  engine::GameObject* object = screen ? screen->Find(path) : nullptr;
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

void Bind(engine::GameObject* screen, const char* path, const char* key, const char* num = "") {
  if (engine::Text* text = TextAt(screen, path))
    Localizer::str(*text, key, num);
  else
    engine::log::Error(std::string("no text \"") + path + "\" for the key \"" + key + "\"");
}

}  // namespace

void Core::LocalizeMisc() {
  for (const FixedText& fixed : kFixedTexts) Bind(this->*fixed.screen, fixed.path, fixed.key, fixed.num);
  for (engine::Text* excellent : {tutorialExcellent, tutorialExcellentShadow})
    if (excellent) Localizer::str(*excellent, "excellent");
  Localizer::str(*meterManager->niceTxt->txt, "close");
  Bind(languagePopup ? &languagePopup->gameObject() : nullptr, "languageTitle", "languageButton");
  SetLocImages();
  // Waiting for the garage: GarageBtn.LocalizeMe on every entry.
}

void Core::SetLocImages() {
  // Waiting for the onboarding's pictures ("excellent_eng", "excellent_zh"):
  // until then the "excellent" caption shows in every language.
  const std::string& language = saveData.activeLanguage;
  const bool cjk = language == "zh" || language == "ja" || language == "ko";
  if (engine::Text* continueTxt = TextAt(ContinuePopup, "tapToContinue/continueTxt"))
    continueTxt->lineSpacing = cjk ? 0 : -20;
}

bool Core::LanguageCommand(const std::string& _type) {
  const localization::Language* language = localization::LanguageOfButton(_type);
  if (!language && _type != "openLanguagePopup" && _type != "closeLanguage") return false;
  Util::Vibrate(platform::HapticPattern::Selection);
  if (_type == "openLanguagePopup") {
    languagePopup->Open();
  } else if (_type == "closeLanguage") {
    languagePopup->Close();
  } else {
    game::SetLanguage(std::string(language->code));
    languagePopup->SetLanguage();
  }
  return true;
}
