/*
 * Builds the rate prompt in two passes. BuildRatePrompt makes the card, the stars and the two
 * buttons, stores the panel in screens.RatePrompt and hides it. AddRatePromptTexts then adds the
 * title and message to that panel and finds the buttons by name to label them, so it must run
 * second.
 */
#include "game/scene/rate_prompt_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"

namespace {

namespace names = rate_prompt_screen;

// Units from the panel's centre; the card is the level-complete panel's.
struct RatePromptValues {
  const char* panel = "RatePrompt";
  PictureValues card{"rateCard", "cardPanel", {0, 0}, {4.6f, 5.4f}};
  PictureValues star{"rateStar", "spark_star", {0, 2.15f}, {0.56f, 0.56f}, "FFC619"};
  int stars = 5;
  float starPitch = 0.64f;
  TextValues title{names::kTitle, 44, 1.25, {440, 130}, "37474F"};  // two lines where a language needs them
  TextValues message{names::kMessage, 34, 0.25, {440, 56}, "78909C"};
  LippedButtonValues rate{{names::kRateButton, "rate", "collectButton", {0, -0.7f}}, "3B6819", "6FBA37"};
  TextValues rateLabel{names::kRateTxt, 38, 0.07, {280, 70}};
  // The button that puts it off is the smaller one.
  LippedButtonValues later{
      {names::kLaterButton, "rateLater", "collectButton", {0, -1.75f}}, "90A4AE", "ECEFF1"};
  float laterScale = 0.85f;
  TextValues laterLabel{names::kLaterTxt, 34, 0.07, {280, 70}, "607D8B"};
};
constexpr RatePromptValues kRatePrompt{};

}  // namespace

void BuildRatePrompt(engine::GameObject& popups, GameScreens& screens) {
  const RatePromptValues& v = kRatePrompt;
  engine::GameObject& panel = Panel(popups, v.panel);
  Picture(panel, v.card);
  for (int i = 0; i < v.stars; ++i) {
    PictureValues star = v.star;
    // The integer division centres an odd count: five stars run from -2 to 2, at x = -1.28, -0.64,
    // 0, 0.64 and 1.28. An even count would sit off centre, as four would run from -2 to 1.
    star.at.x = v.starPitch * static_cast<float>(i - v.stars / 2);
    Picture(panel, star);
  }
  MakeLippedButton(panel, v.rate);
  // Scales the whole button, so its face and the label added later shrink with it.
  MakeLippedButton(panel, v.later).button.transform().localScale = {v.laterScale, v.laterScale, 1};
  screens.RatePrompt = &panel;
  panel.SetActive(false);
}

void AddRatePromptTexts(GameScreens& screens) {
  const RatePromptValues& v = kRatePrompt;
  engine::GameObject& panel = *screens.RatePrompt;
  ScreenText(panel, v.title);
  ScreenText(panel, v.message);
  // The label is a child of the button, so its y of 0.07 counts from the button's centre, not the
  // panel's.
  ScreenText(*panel.Find(names::kRateButton), v.rateLabel);
  ScreenText(*panel.Find(names::kLaterButton), v.laterLabel);
}
