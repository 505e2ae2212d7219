/*
 * Turns option records and plain arguments into engine tweens. t::go starts a separate tween for
 * each set field and passes it through ApplyOptions, while the delayed calls give out ids that
 * killDelayed takes back. The counting and colour tweens write into a text through captured
 * pointers. The tween engine is looked up on use instead of being stored, so an Engine must be
 * current by then.
 */
#include "ui/tween/t.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "ui/display/txt.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"

namespace {

engine::TweenEngine& Tweens() { return engine::Engine::Current().tweens(); }

// Delay, curve and loops reach every tween of one call; order matters, since
// a ping-pong without a loop count swings for ever.
void ApplyOptions(engine::TweenEngine& tweens, engine::Tween tween, const to& options) {
  if (options.ease != 0) tweens.SetEase(tween, engine::EaseFromCode(options.ease));
  if (options.complete) tweens.SetOnComplete(tween, options.complete);
  if (options.update) tweens.SetOnUpdate(tween, options.update);
  if (options.delay != -999) tweens.SetDelay(tween, static_cast<float>(options.delay));
  if (options.repeat != -999) tweens.SetLoops(tween, options.repeat);
  if (options.yoyo) tweens.SetPingPong(tween);
}

float Narrow(double value) { return static_cast<float>(value); }

}  // namespace

// With x and alpha both set, the move starts first and the fade last, so only the fade carries
// complete and update, and only its handle is returned. Delay, curve and loops are on both.
engine::Tween t::go(BaseObj& _obj, double _spd, const to& _params) {
  // A swing back and forth is a pulse, left out for a player who wants less motion.
  if (_params.yoyo && engine::Engine::Current().reducedMotion) return {};
  engine::TweenEngine& tweens = Tweens();
  engine::GameObject& object = _obj.gameObject();
  const float duration = Narrow(_spd);
  engine::Tween current;
  auto chain = [&](engine::Tween started) {
    // The callbacks stay only on the tween started last.
    tweens.ClearCallbacks(current);
    current = started;
    ApplyOptions(tweens, current, _params);
  };
  if (_params.y != -999) chain(tweens.MoveY(object, Narrow(_params.y), duration));
  if (_params.x != -999) chain(tweens.MoveX(object, Narrow(_params.x), duration));
  if (_params.scale != -999) chain(tweens.Scale(object, Narrow(_params.scale), duration));
  if (_params.alpha != -999) chain(tweens.FadeImage(object, Narrow(_params.alpha), duration));
  if (_params.alphaText != -999) chain(tweens.FadeText(object, Narrow(_params.alphaText), duration));
  // Rotation has a marker of its own, so -999 degrees is still a usable value here.
  if (_params.rotation != -1e16) chain(tweens.RotateBy(object, Narrow(_params.rotation), duration));
  if (!_params.color.empty()) {
    // GetColor answers black for a string it cannot parse, so a mistyped colour is still tweened,
    // towards black.
    const engine::Color colour = Util::GetColor(_params.color, 1);
    chain(_params.isText ? tweens.TintTexts(object, colour, duration) : tweens.TintImages(object, colour, duration));
  }
  return current;
}

void t::kill(BaseObj& _obj, bool _fireOnComplete) { kill(_obj.gameObject(), _fireOnComplete); }

void t::kill(engine::GameObject& _obj, bool _fireOnComplete) { Tweens().KillAll(_obj, _fireOnComplete); }

int t::delayed(std::function<void()> _func, double _time) {
  engine::TweenEngine& tweens = Tweens();
  return tweens.IdOf(tweens.DelayedCall(Narrow(_time), std::move(_func)));
}

// The record is copied into the closure, so the caller's own may change or go before the call
// runs.
int t::delayedParams(std::function<void(const GenericObj&)> _func, double _time, GenericObj _params) {
  return delayed([func = std::move(_func), params = _params] { func(params); }, _time);
}

void t::killDelayed(int _id) { Tweens().KillById(_id); }

// Rounds down at each step: 2.7 shows "2", and a count from 10 to 0 shows "9" as soon as the value
// drops below 10. The closure holds a bare pointer, so the Txt must outlive the tween.
void t::TweenNumber(Txt& _text, double _spd, int _start, int _end) {
  Txt* text = &_text;
  Tweens().Value(&_text.gameObject(), static_cast<float>(_start), static_cast<float>(_end), Narrow(_spd),
                 [text](float value) { text->text(std::to_string(static_cast<long long>(std::floor(value)))); });
}

void t::TweenTextColor(Txt& _text, double _spd, std::string _color, double _alpha) {
  engine::Text* text = _text.txt;
  if (!text) return;  // no text, nothing to fade
  // Starts from the colour the text has now, so a second call picks up wherever an earlier one
  // left it.
  Tweens().ColorValue(&_text.gameObject(), text->color, Util::GetColor(_color, _alpha), Narrow(_spd),
                      [text](engine::Color colour) { text->color = colour; });
}
