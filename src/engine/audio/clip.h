#pragma once
// Decoded sound: 16-bit PCM samples, channels interleaved. Clips come from WAV
// files, which are outside input: the reader accepts only plain PCM with
// consistent headers and bounded sizes.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct Clip {
  std::string name;
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double duration() const { return sampleRate ? static_cast<double>(frames()) / sampleRate : 0; }
};

// A sound file the reader refuses; the message names the clip and the reason.
class BadSound : public std::runtime_error {
 public:
  BadSound(const std::string& name, const std::string& reason);
};

// Larger files are refused unread.
inline constexpr std::uintmax_t kMaxSoundFileBytes = 16u << 20;

// RIFF/WAVE, PCM format, 1 or 2 channels of 8 or 16 bits, 8000 to 96000 Hz.
Clip DecodeWav(std::string name, std::span<const std::uint8_t> file);
Clip ReadWav(std::string name, const std::filesystem::path& path);

}  // namespace engine
