#pragma once
// The garage grid's vertical drag: it moves the content's local y between two
// limits and lets it glide on after the finger lifts, slowing down. The wheel
// and the keys move it between the same limits.
#include <cstdint>

#include "engine/input/pointer.h"
#include "game/garage/list_scroll.h"

class BaseObj;

class GarageScroll : public engine::PointerHandler, public ListScroll {
 public:
  static constexpr float kGlideKeptPerSecond = 0.02f;  // of the speed after a second
  static constexpr float kStopBelow = 0.05f;           // units a second

  BaseObj* content = nullptr;
  bool vertical = true;  // off during the guided first purchase
  float lowest = 0;
  float highest = 0;

  bool WantsDrag() const override { return true; }
  void OnDrag(engine::Vec2 delta) override;
  void Update() override;
  // Ends a glide, as when the content is placed from outside.
  void Stop() { speed_ = 0; }
  // A step of the wheel or the keys: no glide after it, and none during the guide.
  void ScrollBy(float distance) override;

 private:
  void MoveBy(float dy);
  float speed_ = 0;  // content units a second
  std::uint64_t draggedFrame_ = 0;
};
