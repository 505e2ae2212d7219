/*
 * Makes a named, centre-aligned text from a TextValues and returns it; x is left alone, so TextAt
 * can move it sideways afterwards.
 */
#include "game/scene/screen_text.h"

#include <string>

#include "engine/scene/game_object.h"
#include "ui/display/fonts.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

Txt& ScreenText(engine::GameObject& parent, const TextValues& values) {
  Txt& text = Util::MakeText(&parent, std::string(Fonts::Base), values.fontSize,
                             Util::GetColor(values.colour, 1), Util::kAlignCentre);
  text.gameObject().SetName(std::string(values.name));
  text.trans()->SetSize(values.box);
  text.y(values.y);
  return text;
}
