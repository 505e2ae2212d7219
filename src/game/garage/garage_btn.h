#pragma once
// One vehicle type in the garage's grid: its picture (a black silhouette until
// owned), its price while for sale and its value once owned. An affordable
// type for sale pulses.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine
class BaseButton;
class BaseObj;
class Txt;

class GarageBtn : public engine::Component {
 public:
  static constexpr double kPulseSeconds = 0.2;
  static constexpr int kPulseLoops = 4;
  static constexpr double kPulseScale = 1.1;
  static constexpr double kPulseRise = 0.2;
  static constexpr double kPulseEvery = 2;

  // Set in the scene.
  Txt* price = nullptr;
  Txt* valueLabel = nullptr;
  Txt* valueTxt = nullptr;
  engine::Image* carImage = nullptr;
  engine::Vec2 carImageBox{1, 1};  // the picture fills it, keeping its proportions
  BaseObj* priceHolder = nullptr;
  engine::ParticleSystem* coinBlaster = nullptr;
  BaseButton* button = nullptr;  // the entry's own button, which pulses
  bool isOwned = false;
  float ySaved = 0;
  int savedID = 0;

  // Fills the entry for vehicle type `id`, once placed.
  void Setup(int id);
  void CheckState();
  void Pulse();
  void KillPulse();
  // Shows the type as owned after buying it; the next vehicle sent is of it.
  void Unlock();
  void LocalizeMe();
};
