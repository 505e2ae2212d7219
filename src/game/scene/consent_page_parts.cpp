/*
 * Makes a hidden full-screen page and the two halves of an on/off toggle. ToggleButton builds the
 * track with its knob, and FillToggle hands those same objects to the controller, along with the
 * look that toggles share. The header's ConsentToggle runs them in that order, adds the controller
 * in between and calls its TakeParts last.
 */
#include "game/scene/consent_page_parts.h"

#include <string>

#include "engine/scene/graphic.h"
#include "game/consent/toggle_parts.h"
#include "game/scene/screen_parts.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {
// ToggleButton names the knob with this and FillToggle finds it by the same name, so both must use
// the one constant.
constexpr const char* kKnob = "knob";
}  // namespace

engine::GameObject& ConsentPage(engine::GameObject& parent, std::string_view name) {
  engine::GameObject& page = Panel(parent, std::string(name).c_str());
  page.SetActive(false);
  return page;
}

BaseButton& ToggleButton(engine::GameObject& page, const ToggleValues& values) {
  BaseButton& button = Util::MakeButton(&page, values.type, kToggleLook.trackSprite);
  button.gameObject().SetName(std::string(values.name));
  button.x(values.x);
  button.y(values.y);
  BaseObj& knob = Util::MakeImage(button.imgContainer, kToggleLook.knobSprite);
  knob.gameObject().SetName(kKnob);
  knob.trans()->SetSize({kToggleLook.knobSize, kToggleLook.knobSize});
  return button;
}

void FillToggle(ToggleParts& toggle, BaseButton& button, const ToggleValues& values, engine::GameObject& data) {
  toggle.isOn = values.isOn;
  toggle.onColorBg = Util::GetColor(kToggleLook.onColour, 1);
  toggle.offColorBg = Util::GetColor(kToggleLook.offColour, 1);
  toggle.toggleBgImage = button._img;
  toggle.toggle = button.imgContainer->rectTransform();
  toggle.handle = button.imgContainer->Find(kKnob);
  toggle.data = &data;
  toggle.handleOffset = kToggleLook.handleOffset;
  toggle.speed = kToggleLook.speed;
}
