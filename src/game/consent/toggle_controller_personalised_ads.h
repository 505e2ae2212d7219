#pragma once
// The personalised-ads toggle: it jumps between its states and its label says
// which one it is in.
#include <string_view>

#include "game/consent/toggle_parts.h"

class Txt;

class ToggleControllerPersonalisedAds : public ToggleParts {
 public:
  static constexpr std::string_view kSeeTailored = "See ads tailored by your interests";
  static constexpr std::string_view kDontSeeTailored = "Don't see ads personalised by your interests";

  Txt* seePersonalisedAds = nullptr;  // set in the scene

  void Start() override;
  void Toggle(bool toggleStatus);
  // Takes the stored choice and labels it, without moving the knob.
  void CheckPersonalisedAds();
};
