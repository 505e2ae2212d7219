/*
 * Holds the small helpers that need no display object: debug lines, colour parsing, haptics and
 * random numbers.
 */
#include "ui/util/util.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "persistence/pd.h"
#include "platform/services/haptics.h"

// The flag is ignored; every line goes to the debug log.
void Util::trace(const std::string& str, bool) { engine::log::Debug(str); }

// Short forms double each digit: "F80" gives 15 * 17 = 255, 8 * 17 = 136 and 0, as "FF8800" does.
engine::Color Util::GetColor(const std::string& hex, double alpha) {
  const float a = static_cast<float>(alpha);
  auto digit = [](char c) -> int {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
  };
  // HTML colour forms: RGB, RGBA, RRGGBB, RRGGBBAA (the alpha digits are ignored).
  const std::size_t n = hex.size();
  // This check also keeps the loop below inside the eight values.
  if (n != 3 && n != 4 && n != 6 && n != 8) return {0, 0, 0, a};
  int values[8];
  for (std::size_t i = 0; i < n; ++i)
    if ((values[i] = digit(hex[i])) < 0) return {0, 0, 0, a};
  auto channel = [&](int i) {
    const int v = n <= 4 ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    return static_cast<float>(v) / 255.0f;
  };
  return {channel(0), channel(1), channel(2), a};
}

void Util::Vibrate(int _type) {
  if (!pd::saveData().haptics) return;
  // Codes outside the pattern range are dropped before the cast.
  if (_type < 0 || _type > 6) return;
  platform::PlayHaptic(static_cast<platform::HapticPattern>(_type));
}

int Util::Rand(int amt) { return engine::Engine::Current().random().Range(0, amt); }
