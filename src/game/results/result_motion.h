#pragma once
// The motions the result screens share: a panel popping in, a mark landing,
// a dimmer fading up, a button's pulse and a cash amount counting.
#include <functional>

#include "engine/tween/tween.h"

namespace engine {
class Image;
}
class BaseObj;
class Txt;

namespace result_motion {

// From scale 0 to 1 over 0.3 s, overshooting a little (ease-out-back).
void PopIn(BaseObj& panel);
// From `scale` down to 1 over 0.3 s with the curve of that code.
void Land(BaseObj& mark, double scale, int ease);
// Black from clear to 70 % over `seconds` (0: on the next step).
void DimIn(engine::Image& overlay, float seconds);
// Scale 1 at once, then four swings to `peak` and back, 0.2 s each.
void Swing(BaseObj& button, double peak);
// Stops the swings and puts the scale back to 1.
void StopSwing(BaseObj& button);
// A pointing hand put at `from`, then swinging to `to` and back for ever,
// `seconds` each way.
void SwingPointer(BaseObj& hand, double fromX, double fromY, double toX, double toY, double seconds);
// Writes "$" and the whole part of a value running from `from` to `to` into
// the text; `onStep` hears every step's value. Owned by the text's object.
engine::Tween CountCash(Txt& text, double from, double to, double seconds,
                        std::function<void(float)> onStep = nullptr);

}  // namespace result_motion
