#pragma once
// The four font resources of the game's texts, by name; Base is every text's default.
#include <string_view>

struct Fonts {
  static constexpr std::string_view Base = "Fonts & Materials/MYRIADPRO-BLACKSEMICN_NEW SDF";
  static constexpr std::string_view ZH = "Fonts & Materials/NotoSansSC-Black SDF";
  static constexpr std::string_view JP = "Fonts & Materials/NotoSansJP-Black SDF";
  static constexpr std::string_view KR = "Fonts & Materials/NotoSansKR-Black SDF";
};
