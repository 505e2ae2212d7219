#pragma once
// The handle of one tween: its pool slot and its serial, which no other tween
// of the run shares, so a handle kept after its tween ended never reaches the
// slot's next tween.
#include <cstdint>

namespace engine {

struct Tween {
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

  std::uint32_t slot = kNoSlot;
  std::uint32_t serial = 0;

  // False for the handle of a record with nothing set, or of a refused tween.
  bool started() const { return slot != kNoSlot; }
  friend bool operator==(Tween, Tween) = default;
};

}  // namespace engine
