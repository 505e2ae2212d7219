/*
 * Starts and stops tweens and returns at once, leaving the tween engine to carry the motion on.
 * Scale and position go through a `to` whose filled fields are the targets, while the dimmer's
 * alpha and the cash amount use Value with a callback for each step. Those callbacks hold plain
 * pointers, so the image or text has to live as long as its tween, which is registered under the
 * same object.
 */
#include "game/results/result_motion.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/easing.h"
#include "ui/display/txt.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace result_motion {
namespace {
constexpr double kLandSeconds = 0.3;
constexpr float kDimAlpha = 0.7f;
constexpr double kSwingSeconds = 0.2;
constexpr int kSwings = 4;

engine::TweenEngine& Tweens() { return engine::Engine::Current().tweens(); }
}  // namespace

void PopIn(BaseObj& panel) { Land(panel, 0, static_cast<int>(engine::Ease::OutBack)); }

void Land(BaseObj& mark, double scale, int ease) {
  // Sets the start outright, and the tween then runs from there to 1: from 0 a panel grows, from 2
  // a mark shrinks.
  mark.scale(scale);
  to landing;
  landing.scale = 1;
  landing.ease = ease;
  t::go(mark, kLandSeconds, landing);
}

void DimIn(engine::Image& overlay, float seconds) {
  overlay.color = Util::GetColor("000000", 0);
  engine::Image* dimmed = &overlay;
  Tweens().Value(&overlay.gameObject(), 0, kDimAlpha, seconds,
                 [dimmed](float alpha) { dimmed->color.a = alpha; });
}

void Swing(BaseObj& button, double peak) {
  button.scale(1);
  to swing;
  swing.scale = peak;
  swing.repeat = kSwings;
  swing.yoyo = true;
  t::go(button, kSwingSeconds, swing);
}

void StopSwing(BaseObj& button) {
  // Killed before the scale is reset, since a swing still running would overwrite the 1 on its
  // next step.
  t::kill(button, false);
  button.scale(1);
}

void SwingPointer(BaseObj& hand, double fromX, double fromY, double toX, double toY, double seconds) {
  to at;
  at.x = fromX;
  at.y = fromY;
  // A move of zero length puts the hand at its start, which becomes the other end of the endless
  // swing below.
  t::go(hand, 0, at);
  to swing;
  swing.x = toX;
  swing.y = toY;
  swing.repeat = -1;
  swing.yoyo = true;
  t::go(hand, seconds, swing);
}

engine::Tween CountCash(Txt& text, double from, double to, double seconds,
                        std::function<void(float)> onStep) {
  Txt* counted = &text;
  return Tweens().Value(&text.gameObject(), static_cast<float>(from), static_cast<float>(to),
                        static_cast<float>(seconds), [counted, onStep = std::move(onStep)](float value) {
                          // Cut toward zero, so 12.9 still reads as 12 and a rising count shows an
                          // amount only once it is reached.
                          counted->text(CashText(static_cast<std::int64_t>(std::trunc(value))));
                          if (onStep) onStep(value);
                        });
}

}  // namespace result_motion
