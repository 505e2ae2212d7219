/*
 * Expands one seed into four state words, then steps them to give 64-bit draws that the integer
 * and float helpers narrow to their ranges.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

// Advances x in place, so repeated calls from Seed yield four different words and the state is
// never all zero.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1..63: a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  std::uint64_t x = seed;
  for (auto& word : state_) word = SplitMix(x);
}

// xoshiro256**
std::uint64_t Random::NextU64() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range consumes no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, since the difference of two ints can overflow int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do draw = NextU64();
  while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
float Random::Value() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  // Dividing by 2^24 - 1 instead lets unit reach 1.
  const float unit = static_cast<float>(NextU64() >> 40) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace engine
