/*
 * Reads WAV files into 16-bit samples and throws BadSound for what it refuses. ReadWav checks the
 * size, loads the bytes and hands them to DecodeWav, which walks the RIFF chunks. The fmt chunk
 * must come before the data chunk, because CheckFormat's result decides how Samples reads the
 * data.
 */
#include "engine/audio/clip.h"

#include <fstream>
#include <optional>

namespace engine {
namespace {

// Builds a little-endian number from its highest byte down: 44 AC 00 00 in hex gives 0xAC44, or
// 44100. The caller must make sure that the bytes are there, and width may be at most 4.
std::uint32_t Le(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

struct Format {
  int channels, sampleRate, bits;
};

// Returns the reason the fmt chunk is refused, or empty.
std::string CheckFormat(std::span<const std::uint8_t> chunk, Format& out) {
  if (chunk.size() < 16) return "fmt chunk shorter than 16 bytes";
  if (Le(chunk, 0, 2) != 1) return "not PCM (format tag " + std::to_string(Le(chunk, 0, 2)) + ")";
  out.channels = static_cast<int>(Le(chunk, 2, 2));
  const std::uint32_t rate = Le(chunk, 4, 4);
  out.bits = static_cast<int>(Le(chunk, 14, 2));
  if (out.channels != 1 && out.channels != 2) return std::to_string(out.channels) + " channels";
  if (rate < 8000 || rate > 96000) return "sample rate " + std::to_string(rate) + " Hz";
  out.sampleRate = static_cast<int>(rate);
  if (out.bits != 8 && out.bits != 16) return std::to_string(out.bits) + " bits per sample";
  // For 16-bit stereo at 44100 Hz the block is 4 bytes and the byte rate 176400. The limits
  // checked above keep these products small enough not to overflow.
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(out.channels * out.bits / 8);
  if (Le(chunk, 12, 2) != blockAlign || Le(chunk, 8, 4) != blockAlign * static_cast<std::uint32_t>(out.sampleRate))
    return "block align or byte rate disagree with the format";
  return {};
}

std::vector<std::int16_t> Samples(std::span<const std::uint8_t> data, int bits) {
  std::vector<std::int16_t> samples;
  if (bits == 8) {
    samples.reserve(data.size());
    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -32768, 128 becomes 0 and
    // 255 becomes 32512.
    for (std::uint8_t byte : data) samples.push_back(static_cast<std::int16_t>((byte - 128) * 256));
  } else {
    samples.reserve(data.size() / 2);
    // Reads two bytes a step, so the size must be even; DecodeWav's check for whole sample frames
    // ensures it.
    for (std::size_t at = 0; at < data.size(); at += 2)
      samples.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(Le(data, at, 2))));
  }
  return samples;
}

}  // namespace

BadSound::BadSound(const std::string& name, const std::string& reason)
    : std::runtime_error("sound \"" + name + "\": " + reason) {}

Clip DecodeWav(std::string name, std::span<const std::uint8_t> file) {
  auto refuse = [&](const std::string& reason) { return BadSound(name, reason); };
  if (file.size() > kMaxSoundFileBytes) throw refuse("larger than " + std::to_string(kMaxSoundFileBytes) + " bytes");
  // The length test comes first, so that the tags are read only when they are present. It also
  // keeps the subtraction of 8 below from wrapping.
  if (file.size() < 12 || Le(file, 0, 4) != 0x46464952 || Le(file, 8, 4) != 0x45564157)
    throw refuse("not a RIFF/WAVE file");
  if (Le(file, 4, 4) > file.size() - 8) throw refuse("RIFF size runs past the end of the file");
  // The RIFF size leaves out the first 8 bytes, hence the 8 added here. Bytes after the RIFF body
  // are ignored.
  const auto body = file.first(Le(file, 4, 4) + 8);

  std::optional<Format> format;
  for (std::size_t at = 12; at + 8 <= body.size();) {
    const std::uint32_t id = Le(body, at, 4), size = Le(body, at + 4, 4);
    // The loop condition guarantees room for the 8-byte header, so this subtraction cannot wrap,
    // as adding a huge size to the offset might.
    if (size > body.size() - at - 8) throw refuse("chunk runs past the end of the file");
    const auto chunk = body.subspan(at + 8, size);
    if (id == 0x20746d66) {  // "fmt "
      if (format) throw refuse("two fmt chunks");
      Format read{};
      if (std::string reason = CheckFormat(chunk, read); !reason.empty()) throw refuse(reason);
      format = read;
    } else if (id == 0x61746164) {  // "data"
      if (!format) throw refuse("data before fmt");
      const std::size_t block = static_cast<std::size_t>(format->channels * format->bits / 8);
      // With 16-bit stereo, 10 bytes are refused, since they hold two and a half frames of 4
      // bytes.
      if (size == 0 || size % block != 0) throw refuse("data is empty or not whole sample frames");
      // The first data chunk ends the walk, so chunks after it are not looked at.
      return Clip{std::move(name), format->sampleRate, format->channels, Samples(chunk, format->bits)};
    }
    // A chunk of 5 bytes moves the offset by 8 + 5 + 1 = 14. Chunks with other ids are skipped
    // this way too.
    at += 8 + size + (size & 1);  // chunks are padded to even sizes
  }
  throw refuse(format ? "no data chunk" : "no fmt chunk");
}

Clip ReadWav(std::string name, const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw BadSound(name, "cannot read " + path.string() + ": " + error.message());
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxSoundFileBytes) throw BadSound(name, "larger than " + std::to_string(kMaxSoundFileBytes) + " bytes");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  // A file that has shrunk since it was measured fails here rather than leaving zeros at the end.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw BadSound(name, "cannot read " + path.string());
  return DecodeWav(std::move(name), bytes);
}

}  // namespace engine
