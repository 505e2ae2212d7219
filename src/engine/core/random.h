#pragma once
// A seeded random source of a game: seeded once, so a run with the same seed
// and the same taps is the same run on every machine (no std distributions,
// whose output differs between standard libraries).
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  std::uint64_t NextU64();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform float in [0, 1).
  float Value();
  // Uniform float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t state_[4] = {};
};

}  // namespace engine
