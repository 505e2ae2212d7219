#pragma once
// What the in-game consent pages and the first-scene consent pages share: a
// page over the whole screen and a sliding or jumping on/off toggle, a
// button whose track and knob the toggle controller moves.
#include <string_view>

#include "engine/scene/game_object.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"

class ToggleParts;

struct ToggleValues {
  std::string_view name;
  const char* type;  // what a press on it reports
  double x;
  double y;
  bool isOn;
};

// The numbers every toggle shares.
struct ToggleLookValues {
  const char* trackSprite = "toggleTrack";
  const char* knobSprite = "meterCircle";
  const char* onColour = "4ACB1D";
  const char* offColour = "67696A";
  float knobSize = 0.5f;  // units; the track is 1.2 by 0.6
  float handleOffset = 0.05f;
  float speed = 2;  // a slide takes a quarter of a second
};
inline constexpr ToggleLookValues kToggleLook{};

// A text of one of the four pages, by the page's index; x in units from the page's centre.
struct ConsentPageText {
  int page;
  TextValues text;
  double x = 0;
};

// Where both flows put the pages' texts and toggles; the keys are the texts' names.
struct ConsentLayoutValues {
  // A new player is asked to agree; analytics and tailored ads start on.
  bool analyticsOn = true;
  bool personalisedAds = true;
  double agreeX = -1.6;
  double agreeY = -0.1;
  double analyticsY = 1.75;
  double adsY = 0.45;
  ConsentPageText texts[9] = {
      {0, Headline("consentTitle", 3.2)},
      {0, Body("consentBody", 28, 1.6, 200)},
      {0, {"consentAgree", 24, -0.1, {340, 120}}, 0.7},  // beside the toggle
      {1, Headline("consentInfoTitle", 3.2)},
      {1, Body("consentInfoBody", 26, 1.0, 300)},
      {2, Headline("consentChoicesTitle", 3.2)},
      {2, Body("consentAnalytics", 26, 1.2, 60)},
      {3, Headline("consentNoAnalyticsTitle", 3.2)},
      {3, Body("consentNoAnalyticsBody", 28, 1.2, 220)},
  };
  // One line under the ads toggle, long enough for its longer wording.
  TextValues adsLabel{"adsLabel", 22, -0.1, {520, 44}};
};
inline constexpr ConsentLayoutValues kConsentLayout{};

// A hidden page; the first page of a flow is shown by its builder.
engine::GameObject& ConsentPage(engine::GameObject& parent, std::string_view name);

// The toggle's button with its track and knob.
BaseButton& ToggleButton(engine::GameObject& page, const ToggleValues& values);
// The controller's parts from the button; data carries the PersistentData.
void FillToggle(ToggleParts& toggle, BaseButton& button, const ToggleValues& values, engine::GameObject& data);

template <class Toggle>
Toggle& ConsentToggle(engine::GameObject& page, const ToggleValues& values, engine::GameObject& data) {
  BaseButton& button = ToggleButton(page, values);
  Toggle& toggle = button.gameObject().AddComponent<Toggle>();
  FillToggle(toggle, button, values, data);
  // Now, not at its first frame: a page opened later refreshes it at once.
  toggle.TakeParts();
  return toggle;
}
