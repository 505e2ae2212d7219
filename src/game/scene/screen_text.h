#pragma once
// A centred text on a screen, in the Base font until the localizer binds it.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class Txt;

// box is the text's rectangle in reference pixels; y in units from the parent's centre.
Txt& ScreenText(engine::GameObject& parent, const char* name, int fontSize, double y, engine::Vec2 box,
                const char* colour = "FFFFFF");
