/*
 * Writes float samples to disk as 16-bit PCM behind a 44-byte header. The constructor writes the
 * header with a data size of zero to reserve its place, Append adds samples and counts their
 * bytes, and the destructor seeks back to write the header again with the final count.
 */
#include "engine/audio/wave_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Low byte first whatever the machine's byte order: 0x1234 at width 2 gives 0x34, then 0x12.
void PutLe(std::ofstream& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.put(static_cast<char>(value >> (8 * i) & 0xff));
}

}  // namespace

WaveFile::WaveFile(const std::filesystem::path& path, int sampleRate, int channels)
    : out_(path, std::ios::binary | std::ios::trunc), sampleRate_(sampleRate), channels_(channels) {
  if (out_) WriteHeader();
}

WaveFile::~WaveFile() {
  if (!out_) return;
  out_.seekp(0);
  WriteHeader();
}

void WaveFile::WriteHeader() {
  const auto channels = static_cast<std::uint32_t>(channels_), rate = static_cast<std::uint32_t>(sampleRate_);
  out_.write("RIFF", 4);
  // Counts what follows this field: 36 more header bytes, then the samples.
  PutLe(out_, 36 + dataBytes_, 4);
  out_.write("WAVEfmt ", 8);
  PutLe(out_, 16, 4);
  PutLe(out_, 1, 2);  // PCM
  PutLe(out_, channels, 2);
  PutLe(out_, rate, 4);
  PutLe(out_, rate * channels * 2, 4);
  PutLe(out_, channels * 2, 2);
  PutLe(out_, 16, 2);
  out_.write("data", 4);
  PutLe(out_, dataBytes_, 4);
}

void WaveFile::Append(std::span<const float> samples) {
  std::vector<char> bytes;
  bytes.reserve(samples.size() * 2);
  for (float sample : samples) {
    // The factor keeps both ends within 16 bits: 1 gives 32767, -1 gives -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    const auto bits = static_cast<std::uint16_t>(value);
    bytes.push_back(static_cast<char>(bits & 0xff));
    bytes.push_back(static_cast<char>(bits >> 8));
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  dataBytes_ += static_cast<std::uint32_t>(bytes.size());
}

}  // namespace engine
