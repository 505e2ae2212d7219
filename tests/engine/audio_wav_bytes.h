#pragma once
// WAV files laid out by hand: a canonical 44-byte header and its samples, for
// the reader's tests to accept or to damage.
#include <cstdint>

#include "support/bytes.h"

namespace audio_testing {

using testing_support::Bytes;

inline void Put(Bytes& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Header offsets of the canonical layout.
enum At : std::size_t { kRiffSize = 4, kFmtId = 12, kFmtSize = 16, kFormat = 20, kChannels = 22, kRate = 24,
                        kByteRate = 28, kBlockAlign = 32, kBits = 34, kDataId = 36, kDataSize = 40, kSamples = 44 };

// frames of silence, except that the sample bytes are given when not empty.
inline Bytes Wav(int channels, int bits, std::uint32_t rate, std::uint32_t frames, Bytes samples = {}) {
  const std::uint32_t block = static_cast<std::uint32_t>(channels * bits / 8);
  if (samples.empty()) samples.assign(frames * block, bits == 8 ? 128 : 0);
  Bytes bytes = testing_support::Cat({testing_support::Text("RIFF....WAVEfmt ....................data...."), samples});
  Put(bytes, kRiffSize, static_cast<std::uint32_t>(bytes.size() - 8), 4);
  Put(bytes, kFmtSize, 16, 4);
  Put(bytes, kFormat, 1, 2);
  Put(bytes, kChannels, static_cast<std::uint32_t>(channels), 2);
  Put(bytes, kRate, rate, 4);
  Put(bytes, kByteRate, rate * block, 4);
  Put(bytes, kBlockAlign, block, 2);
  Put(bytes, kBits, static_cast<std::uint32_t>(bits), 2);
  Put(bytes, kDataSize, static_cast<std::uint32_t>(samples.size()), 4);
  return bytes;
}

}  // namespace audio_testing
