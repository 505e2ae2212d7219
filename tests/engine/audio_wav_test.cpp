// The WAV reader: what it accepts and decodes, and the damaged headers it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio_wav_bytes.h"
#include "engine/audio/clip.h"
#include "engine/resources/resources.h"
#include "support/temp_folder.h"

namespace {

using namespace audio_testing;
using engine::BadSound;
using engine::DecodeWav;

// The expected samples are signed 16-bit whatever the file holds, with the channels of a frame
// side by side.
TEST(WavReaderTest, DecodesPcmOfEveryAcceptedLayout) {
  struct Case {
    const char* what;
    Bytes file;
    int channels;
    std::uint32_t rate;
    std::vector<std::int16_t> samples;
  };
  // In the first row the bytes 00 80 read as 0x8000, which is -32768, and ff 7f as 32767. An 8-bit
  // sample is centred on 128 and scaled by 256, so 0 gives -32768, 128 gives 0 and 255 gives 127 *
  // 256 = 32512.
  const std::vector<Case> cases = {
      {"16-bit mono, little endian and signed", Wav(1, 16, 22050, 3, {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00}), 1, 22050,
       {-32768, 32767, 1}},
      {"16-bit stereo, interleaved", Wav(2, 16, 44100, 1, {0x10, 0x00, 0xf0, 0xff}), 2, 44100, {16, -16}},
      {"8-bit unsigned, widened", Wav(1, 8, 8000, 3, {0, 128, 255}), 1, 8000, {-32768, 0, 32512}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Clip clip = DecodeWav("tone", c.file);
    EXPECT_EQ(clip.name, "tone");
    EXPECT_EQ(clip.channels, c.channels);
    EXPECT_EQ(clip.sampleRate, static_cast<int>(c.rate));
    EXPECT_EQ(clip.samples, c.samples);
  }
}

TEST(WavReaderTest, SkipsOtherChunksWithTheirPadByte) {
  Bytes file = Wav(1, 16, 22050, 2, {1, 0, 2, 0});
  // The chunk declares 3 bytes but takes up 4, since RIFF pads odd chunks to an even length. A
  // reader that skipped only 3 would look for the next chunk one byte too early and miss the data.
  const Bytes list = testing_support::Cat({testing_support::Text("LIST"), {3, 0, 0, 0, 'a', 'b', 'c', 0}});
  file.insert(file.begin() + kDataId, list.begin(), list.end());
  // The RIFF size counts everything after the first 8 bytes, so it has to grow with the inserted
  // chunk.
  Put(file, kRiffSize, static_cast<std::uint32_t>(file.size() - 8), 4);
  EXPECT_EQ(DecodeWav("padded", file).samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavReaderTest, RefusesDamagedFilesNamingTheClipAndTheFault) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* reason;
  };
  // Captures by value, because the returned function runs long after this call's arguments are
  // gone.
  const auto setField = [](std::size_t at, std::uint32_t value, int width) {
    return [=](Bytes& file) { Put(file, at, value, width); };
  };
  // Copies exactly the four characters of a chunk id, without the terminating zero.
  const auto rename = [](std::size_t at, const char* id) {
    return [=](Bytes& file) { std::copy(id, id + 4, file.begin() + static_cast<std::ptrdiff_t>(at)); };
  };
  // Each row damages a fresh valid file and names the reason expected. A changed channel count,
  // rate or sample width also upsets block align and byte rate, yet the reason is the field's own,
  // so those fields must be judged first. A data size of 3 is one and a half frames of 2 bytes.
  const std::vector<Case> cases = {
      {"empty file", [](Bytes& file) { file.clear(); }, "not a RIFF/WAVE file"},
      {"shorter than a RIFF header", [](Bytes& file) { file.resize(11); }, "not a RIFF/WAVE file"},
      {"big-endian RIFX", rename(0, "RIFX"), "not a RIFF/WAVE file"},
      {"RIFF of another kind", rename(8, "AVI "), "not a RIFF/WAVE file"},
      {"RIFF size past the end", setField(kRiffSize, 0xffffffff, 4), "RIFF size runs past"},
      {"truncated file", [](Bytes& file) { file.resize(file.size() - 10); }, "RIFF size runs past"},
      {"fmt size past the end", setField(kFmtSize, 0xfffffff0, 4), "chunk runs past"},
      {"fmt shorter than 16", setField(kFmtSize, 14, 4), "fmt chunk shorter than 16 bytes"},
      {"compressed format", setField(kFormat, 3, 2), "not PCM (format tag 3)"},
      {"no channels", setField(kChannels, 0, 2), "0 channels"},
      {"three channels", setField(kChannels, 3, 2), "3 channels"},
      {"rate of zero", setField(kRate, 0, 4), "sample rate 0 Hz"},
      {"rate too high", setField(kRate, 200000, 4), "sample rate 200000 Hz"},
      {"24-bit samples", setField(kBits, 24, 2), "24 bits per sample"},
      {"block align wrong", setField(kBlockAlign, 4, 2), "block align or byte rate"},
      {"byte rate wrong", setField(kByteRate, 1, 4), "block align or byte rate"},
      {"empty data", setField(kDataSize, 0, 4), "data is empty"},
      {"half a sample frame", setField(kDataSize, 3, 4), "not whole sample frames"},
      {"data size past the end", setField(kDataSize, 0x7fffffff, 4), "chunk runs past"},
      {"no data chunk", rename(kDataId, "junk"), "no data chunk"},
      {"no fmt chunk", rename(kFmtId, "junk"), "data before fmt"},
      {"neither chunk",
       [&](Bytes& file) {
         // With only fmt renamed the reason is "data before fmt"; with both gone, the missing fmt
         // is reported rather than the missing data.
         rename(kFmtId, "junk")(file);
         rename(kDataId, "junk")(file);
       },
       "no fmt chunk"},
      {"two fmt chunks",
       [](Bytes& file) {
         // Bytes 12 to 36 are the whole fmt chunk, 8 of header and 16 of content. They are copied
         // out first, because insert must not be given iterators into the vector it changes.
         const Bytes fmt(file.begin() + kFmtId, file.begin() + kDataId);
         file.insert(file.begin() + kDataId, fmt.begin(), fmt.end());
         Put(file, kRiffSize, static_cast<std::uint32_t>(file.size() - 8), 4);
       },
       "two fmt chunks"},
      {"over the size limit", [](Bytes& file) { file.resize(engine::kMaxSoundFileBytes + 1); }, "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so no damage carries over to the next: 100 mono frames, 200 bytes
    // of samples.
    Bytes file = Wav(1, 16, 22050, 100);
    c.damage(file);
    try {
      DecodeWav("broken", file);
      ADD_FAILURE() << "accepted";
    } catch (const BadSound& refused) {
      EXPECT_NE(std::string(refused.what()).find("sound \"broken\": "), std::string::npos) << refused.what();
      EXPECT_NE(std::string(refused.what()).find(c.reason), std::string::npos) << refused.what();
    }
  }
}

TEST(WavReaderTest, RefusesAFileItCannotReadOrThatIsTooLarge) {
  testing_support::TempFolder folder;
  EXPECT_THROW(engine::ReadWav("gone", folder / "gone.wav"), BadSound);
  const auto huge = folder / "huge.wav";
  testing_support::WriteBytes(huge, {});
  // The file has to exist before it can be resized, hence the empty write above. The bytes added
  // are zeros and no RIFF header, so the expected reason also shows that size is judged before
  // content.
  std::filesystem::resize_file(huge, engine::kMaxSoundFileBytes + 1);
  try {
    engine::ReadWav("huge", huge);
    ADD_FAILURE() << "accepted";
  } catch (const BadSound& refused) {
    EXPECT_NE(std::string(refused.what()).find("larger than"), std::string::npos) << refused.what();
  }
}

// Runs over the real assets, so a new sound that is not mono at one of the two rates fails here
// under its file name.
TEST(WavReaderTest, AcceptsEverySoundOfTheGame) {
  const auto folder = engine::Resources::DefaultRoot() / "sounds";
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    const engine::Clip clip = engine::ReadWav(entry.path().stem().string(), entry.path());
    EXPECT_EQ(clip.channels, 1);
    EXPECT_TRUE(clip.sampleRate == 22050 || clip.sampleRate == 44100) << clip.sampleRate;
    EXPECT_GT(clip.duration(), 0.0);
    ++read;
  }
  // Without a minimum an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(read, 8);
}

}  // namespace
