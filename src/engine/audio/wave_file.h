#pragma once
// A 16-bit PCM WAV file written as samples arrive; the header's sizes are
// settled when it closes, so a long run never holds its sound in memory.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

class WaveFile {
 public:
  // Check good() after: false when the file cannot be made.
  WaveFile(const std::filesystem::path& path, int sampleRate, int channels);
  ~WaveFile();
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  bool good() const { return out_.good(); }
  // Interleaved frames of -1..1; beyond full scale clips, as a DAC would.
  void Append(std::span<const float> samples);

 private:
  void WriteHeader();

  std::ofstream out_;
  int sampleRate_, channels_;
  std::uint32_t dataBytes_ = 0;
};

}  // namespace engine
