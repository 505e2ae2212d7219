#pragma once
// The pieces the result screens are built from: pictures placed on a panel,
// buttons with their own sprite, texts off the centre line and effects.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
struct ParticleSettings;
}  // namespace engine
class BaseButton;
class BaseObj;
struct TextValues;
class Txt;

// x and y in units from the parent's centre; size in units.
struct PictureValues {
  std::string_view name;
  const char* sprite;
  engine::Vec2 at;
  engine::Vec2 size;
  const char* colour = "FFFFFF";
};
// Catches no presses: a picture on a button leaves them to the button.
BaseObj& Picture(engine::GameObject& parent, const PictureValues& values);
// Stretched over the whole of its parent.
BaseObj& Backdrop(engine::GameObject& parent, std::string_view name, const char* sprite);

struct SpriteButtonValues {
  std::string_view name;
  const char* type;
  const char* sprite;
  engine::Vec2 at;
};
BaseButton& SpriteButton(engine::GameObject& parent, const SpriteButtonValues& values);

// A button that stands on its shadow: the shadow is the button's own picture,
// the face the same sprite on it, a little higher; both tinted.
struct LippedButtonValues {
  SpriteButtonValues button;
  const char* shadow;
  const char* face;
  float faceInset = 0.05f;  // shorter than the shadow, by this much
  float faceRise = 0.05f;
};
struct LippedButton {
  BaseButton& button;
  engine::Image& face;
};
LippedButton MakeLippedButton(engine::GameObject& parent, const LippedButtonValues& values);

// A screen text moved off the centre line.
Txt& TextAt(engine::GameObject& parent, const TextValues& values, double x);

struct EffectValues {
  std::string_view name;
  const char* preset;
  engine::Vec2 at;
};
// The preset's settings, changed by `adjust` when one is given.
engine::ParticleSystem& Effect(engine::GameObject& parent, const EffectValues& values,
                               void (*adjust)(engine::ParticleSettings& settings) = nullptr);
