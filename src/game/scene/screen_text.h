#pragma once
// A centred text on a screen, in the Base font until the localizer binds it.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class Txt;

// box is the text's rectangle in reference pixels; y in units from the parent's centre.
struct TextValues {
  std::string_view name;
  int fontSize;
  double y;
  engine::Vec2 box;
  const char* colour = "FFFFFF";
};

Txt& ScreenText(engine::GameObject& parent, const TextValues& values);

// The popups' text styles: a headline, a body text across the panel, and a
// label that fills most of a button's 200 × 80 background.
constexpr TextValues Headline(std::string_view name, double y) { return {name, 56, y, {500, 90}}; }
constexpr TextValues Body(std::string_view name, int fontSize, double y, float height = 130) {
  return {name, fontSize, y, {500, height}};
}
constexpr TextValues ButtonLabel(std::string_view name, int fontSize) {
  return {name, fontSize, 0.01, {190, 72}};
}
