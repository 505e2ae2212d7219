#pragma once
// What a crash shows where it happened: a flash, sparks and flying debris at
// the point of contact. It tells the player where the run went wrong, so it
// stays under reduced motion, as the flash alone, standing still.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class CrashBurst : public engine::Component {
 public:
  // Crashes in quick succession (a pile-up) each get their own.
  static constexpr std::size_t kPool = 3;
  struct Burst {
    engine::GameObject* object = nullptr;
    engine::ParticleSystem* flash = nullptr;
    engine::ParticleSystem* sparks = nullptr;
    engine::ParticleSystem* debris = nullptr;
  };

  // The bursts under owner, made at its first crash.
  static CrashBurst& On(engine::GameObject& owner);
  // Both vehicles of a crash report it; the second report of the same point
  // in the same frame adds nothing.
  void Fire(engine::Vec2 at);

  std::array<Burst, kPool> bursts;

 private:
  std::size_t next_ = 0;
  std::uint64_t lastFrame_ = UINT64_MAX;
  engine::Vec2 lastAt_;
};
