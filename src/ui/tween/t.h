#pragma once
// The game's tween calls: one option record animates a display object, and
// delayed calls are numbered so they can be cancelled. Everything runs on the
// engine's tween pool and game clock; the facade keeps no state.
#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "ui/display/markers.h"

namespace engine {
class GameObject;
}
class BaseObj;
class Txt;
struct to;

class t {
 public:
  // One tween per set property; the completion and update actions stay on the
  // last one started. Returns that tween, or an unstarted handle.
  static engine::Tween go(BaseObj& _obj, double _spd, const to& _params);
  static void kill(BaseObj& _obj, bool _fireOnComplete);
  static void kill(engine::GameObject& _obj, bool _fireOnComplete);
  static int delayed(std::function<void()> _func, double _time);
  static int delayedParams(std::function<void(const GenericObj&)> _func, double _time, GenericObj _params);
  // An id whose call has run or was cancelled changes nothing.
  static void killDelayed(int _id);
  // Counts the text up (or down) in whole numbers.
  static void TweenNumber(Txt& _text, double _spd, int _start, int _end);
  static void TweenTextColor(Txt& _text, double _spd, std::string _color, double _alpha);
};
