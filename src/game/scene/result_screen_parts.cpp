/*
 * Makes the pieces of the result screens on top of Util's factories. The helpers create a child of
 * the given parent from plain values and return references to it, so that callers can adjust it
 * further. They build on one another: a lipped button is a SpriteButton with a Picture on it.
 */
#include "game/scene/result_screen_parts.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

BaseObj& Picture(engine::GameObject& parent, const PictureValues& values) {
  BaseObj& picture = Util::MakeImage(&parent, values.sprite);
  picture.gameObject().SetName(std::string(values.name));
  picture.trans()->SetSize(values.size);
  picture.x(values.at.x);
  picture.y(values.at.y);
  picture._img->color = Util::GetColor(values.colour, 1);
  picture._img->raycastTarget = false;
  return picture;
}

BaseObj& Backdrop(engine::GameObject& parent, std::string_view name, const char* sprite) {
  BaseObj& backdrop = Util::MakeImage(&parent, sprite);
  backdrop.gameObject().SetName(std::string(name));
  engine::RectTransform& rect = *backdrop.trans();
  // With the anchors at the parent's opposite corners, sizeDelta is the difference from the
  // parent's size, so zero makes the two equal.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
  return backdrop;
}

BaseButton& SpriteButton(engine::GameObject& parent, const SpriteButtonValues& values) {
  BaseButton& button = Util::MakeButton(&parent, values.type, values.sprite);
  button.gameObject().SetName(std::string(values.name));
  button.x(values.at.x);
  button.y(values.at.y);
  return button;
}

LippedButton MakeLippedButton(engine::GameObject& parent, const LippedButtonValues& values) {
  BaseButton& button = SpriteButton(parent, values.button);
  button._img->color = Util::GetColor(values.shadow, 1);
  // The values carry no size, so the face is measured from the button once it is made.
  const engine::Vec2 size = button.trans()->size();
  // With the default inset and rise, a button 1 unit high gets a face 0.95 high centred at 0.05.
  // The face then spans -0.425 to 0.525, which leaves 0.075 of the shadow showing below it.
  BaseObj& face = Picture(
      button.gameObject(),
      {"face", values.button.sprite, {0, values.faceRise}, {size.x, size.y - values.faceInset}, values.face});
  return {button, *face._img};
}

Txt& TextAt(engine::GameObject& parent, const TextValues& values, double x) {
  Txt& text = ScreenText(parent, values);
  text.x(x);
  return text;
}

engine::ParticleSystem& Effect(engine::GameObject& parent, const EffectValues& values,
                               void (*adjust)(engine::ParticleSettings& settings)) {
  BaseObj& emitter = Util::MakeEmpty(&parent, std::string(values.name));
  emitter.x(values.at.x);
  emitter.y(values.at.y);
  engine::ParticleSystem& effect = emitter.gameObject().AddComponent<engine::ParticleSystem>();
  effect.Load(values.preset);
  if (!adjust) return effect;
  // This is a copy, so changes reach the effect only through Configure. It is taken after Load, so
  // that adjust starts from the preset.
  engine::ParticleSettings settings = effect.settings();
  adjust(settings);
  effect.Configure(settings);
  return effect;
}
