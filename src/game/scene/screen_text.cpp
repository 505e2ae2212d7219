#include "game/scene/screen_text.h"

#include <string>

#include "engine/scene/game_object.h"
#include "ui/display/fonts.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

Txt& ScreenText(engine::GameObject& parent, const char* name, int fontSize, double y, engine::Vec2 box,
                const char* colour) {
  Txt& text = Util::MakeText(&parent, std::string(Fonts::Base), fontSize, Util::GetColor(colour, 1), Util::kAlignCentre);
  text.gameObject().SetName(name);
  text.trans()->SetSize(box);
  text.y(y);
  return text;
}
