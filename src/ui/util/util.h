#pragma once
// The toolkit's static helpers: colours, haptics, random numbers, debug lines
// and the factories that build display objects in code.
#include <string>

#include "engine/core/math.h"
#include "platform/services/haptics.h"

namespace engine {
class GameObject;
}
class BaseObj;
class BaseButton;
class Scroller;
class Txt;

class Util {
 public:
  // Alignment codes of the text component (horizontal | vertical bits).
  static constexpr int kAlignCentre = 514;

  static void Setup() {}
  static void trace(const std::string& str, bool sendToLogger = false);
  // "RRGGBB" without "#"; the alpha always replaces the string's. Black when unparsable.
  static engine::Color GetColor(const std::string& hex, double alpha);
  // Plays a haptic pattern (0 selection … 6 heavy impact) while the saved
  // haptics setting is on.
  static void Vibrate(int _type);
  static void Vibrate(platform::HapticPattern pattern) { Vibrate(static_cast<int>(pattern)); }
  static void ScreenShake() {}
  // Uniform whole number in [0, amt); 0 when amt is 0.
  static int Rand(int amt);

  static Txt& MakeText(engine::GameObject* parent, const std::string& font_type, int font_size,
                       engine::Color text_color, int _align);
  static BaseObj& MakeEmpty(engine::GameObject* parent, const std::string& _name);
  static BaseObj& MakeImage(engine::GameObject* parent, const std::string& _image);
  static BaseButton& MakeButton(engine::GameObject* parent, const std::string& _id, const std::string& _image);
  static Scroller& MakeScroller(engine::GameObject* parent, BaseObj& content, double _width, double _height,
                                const std::string& _mode);
};
