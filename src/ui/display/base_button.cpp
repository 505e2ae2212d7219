/*
 * Turns pointer events and presses from elsewhere into ButtonClick calls on the registered
 * controller. Awake adds the relay that receives the pointer events, and useOnDown decides whether
 * the press or the click reports, so one tap never reports twice. With no controller registered a
 * report is dropped.
 */
#include "ui/display/base_button.h"

#include "engine/scene/game_object.h"
#include "ui/display/fonts.h"
#include "ui/display/button_controller.h"
#include "ui/util/util.h"

ButtonController* ButtonController::registered = nullptr;

void BaseButton::Awake() { gameObject().AddComponent<Relay>(*this); }

void BaseButton::SetTextRef() {
  txt = &Util::MakeText(&gameObject(), std::string(Fonts::Base), 24, engine::Color{1, 1, 1, 1}, Util::kAlignCentre);
  txt->y(0.01);
}

std::string BaseButton::text() const { return txt ? txt->text() : "null"; }

void BaseButton::text(const std::string& value) {
  if (!txt) SetTextRef();
  txt->text(value);
}

void BaseButton::Report() {
  if (ButtonController::registered) ButtonController::registered->ButtonClick(myType, *this);
}

// Follows the relay's rules: touchable counts only for buttons that report on press.
void BaseButton::Press() {
  if (!useOnDown || touchable) Report();
}

void BaseButton::Relay::OnPointerDown() {
  if (button_.touchable && button_.useOnDown) button_.Report();
}

void BaseButton::Relay::OnPointerClick() {
  if (!button_.useOnDown) button_.Report();
}
