// The sound of scripted runs, mixed by --audio-out into WAV files in step with
// the frames: each sound the game plays is in the mix when its event happens,
// the busiest moment stays under full scale, and the music loops without a
// click. A sound's share of a mix is the run's mix less the same run's with
// that clip silenced: the mixer only adds its sources, and a run with the same
// seed plays the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "engine/audio/clip.h"
#include "engine/audio_wav_bytes.h"
#include "engine/resources/resources.h"
#include "support/bytes.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using Wave = std::vector<double>;  // one channel: the sources sit on the listener, so both carry the same

constexpr double kFullScale = 32767;
const double kCeiling = kFullScale * std::pow(10, -0.3 / 20);  // -0.3 dBFS
constexpr double kAudible = kFullScale / 1000;                 // -60 dBFS
constexpr int kFramesPerSecond = 60;

// Board 3 left alone: vehicles cross (each with its score and its cash) until two crash.
const Strings kBoardLeftAlone = {"--level", "2", "--board", "3", "--frames", "2400"};
// The bot plays level 2 for 16 s without a crash, so the music runs once through its loop point.
const Strings kBotPlays = {"--autoplay", "--level", "2", "--frames", "960"};

double Decibels(double peak) { return 20 * std::log10(peak / kFullScale); }

double Peak(const Wave& wave) {
  double peak = 0;
  for (double sample : wave) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Where the sound starts anew after a pause of at least `gap` samples.
std::vector<std::size_t> Onsets(const Wave& wave, std::size_t gap) {
  std::vector<std::size_t> onsets;
  std::optional<std::size_t> last;
  for (std::size_t at = 0; at < wave.size(); ++at) {
    if (std::abs(wave[at]) <= kAudible) continue;
    if (!last || at - *last > gap) onsets.push_back(at);
    last = at;
  }
  return onsets;
}

// The largest step between neighbouring samples in [from, to).
double LargestStep(const Wave& wave, std::size_t from, std::size_t to) {
  double step = 0;
  for (std::size_t at = from + 1; at < to; ++at) step = std::max(step, std::abs(wave[at] - wave[at - 1]));
  return step;
}

struct Mix {
  int rate = 0;
  Wave left;
  nlohmann::json report;
};

class SoundRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = std::make_unique<testing_support::TempFolder>(); }
  static void TearDownTestSuite() {
    mixes_.clear();
    folder_.reset();
  }

  // The run's mix, with `silenced` (a clip name) played as silence of its own length; made once.
  static const Mix& Render(const Strings& args, const std::string& silenced = "") {
    std::string key = silenced;
    for (const std::string& arg : args) key += " " + arg;
    if (auto at = mixes_.find(key); at != mixes_.end()) return at->second;
    const fs::path data = folder_->path() / ("run" + std::to_string(mixes_.size()));
    fs::create_directories(data);
    std::optional<testing_support::ScopedVariable> assets;
    if (!silenced.empty()) assets.emplace("ZOOMTOWN_ASSETS", AssetsSilencing(data / "assets", silenced).c_str());
    Strings line = args;
    line.insert(line.end(), {"--audio-out", (data / "mix.wav").string()});
    const app_testing::ProgramRun run = app_testing::RunProgram(data, line);
    EXPECT_EQ(run.status, 0) << run.errors;
    const engine::Clip clip = engine::ReadWav("mix", data / "mix.wav");
    Mix mix{clip.sampleRate, {}, run.report};
    for (std::size_t at = 0; at < clip.samples.size(); at += static_cast<std::size_t>(clip.channels))
      mix.left.push_back(clip.samples[at]);
    return mixes_.emplace(key, std::move(mix)).first->second;
  }

  // What `clip` adds to the run's mix.
  static Wave Share(const Strings& args, const std::string& clip) {
    const Mix& full = Render(args);
    const Mix& without = Render(args, clip);
    Wave share(full.left.size());
    for (std::size_t at = 0; at < share.size(); ++at) share[at] = full.left[at] - without.left.at(at);
    return share;
  }

 private:
  // The game's assets by link, but `clip` as silence of its length.
  static std::string AssetsSilencing(const fs::path& into, const std::string& clip) {
    const fs::path root = fs::absolute(engine::Resources::DefaultRoot());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path target = into / fs::relative(entry.path(), root);
      if (entry.is_directory()) {
        fs::create_directories(target);
      } else if (entry.path().stem() == clip && entry.path().extension() == ".wav") {
        const engine::Clip original = engine::ReadWav(clip, entry.path());
        testing_support::WriteBytes(target, audio_testing::Wav(original.channels, 16,
                                                               static_cast<std::uint32_t>(original.sampleRate),
                                                               static_cast<std::uint32_t>(original.frames())));
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
    return into.string();
  }

  static inline std::unique_ptr<testing_support::TempFolder> folder_;
  static inline std::map<std::string, Mix> mixes_;
};

struct EventSound {
  const char* clip;
  const char* counted;    // the report's count of the events that play it
  const char* timeKey;    // the report's game time of the first one, if it has one
};

// The sounds the game plays for what happens on a board; the level-complete pop comes
// 1.8 s into the won popup, which the bot leaves before.
const EventSound kEventSounds[] = {
    {"sfx_score", "crossings", nullptr},
    {"sfx_cash", "cashCollectedThisLevel", nullptr},
    {"sfx_crash", "crashes", "firstCrashTime"},
};

TEST_F(SoundRun, EveryEventOfTheRunSoundsInTheMix) {
  const Mix& full = Render(kBoardLeftAlone);
  const auto frame = static_cast<std::size_t>(full.rate / kFramesPerSecond);
  for (const EventSound& row : kEventSounds) {
    SCOPED_TRACE(row.clip);
    ASSERT_GT(full.report.at(row.counted).get<int>(), 0) << "the run no longer has the event";
    const Wave share = Share(kBoardLeftAlone, row.clip);
    const auto onsets = Onsets(share, frame * 6);
    ASSERT_FALSE(onsets.empty()) << "silent";
    EXPECT_GT(Decibels(Peak(share)), -20);
    if (!row.timeKey) continue;
    // In the block the event's frame mixes, or the next.
    const double at = full.report.at(row.timeKey).get<double>() * full.rate;
    EXPECT_GE(static_cast<double>(onsets.front()), at - 2.0 * static_cast<double>(frame));
    EXPECT_LE(static_cast<double>(onsets.front()), at + 2.0 * static_cast<double>(frame));
  }
  EXPECT_GT(Peak(Share(kBoardLeftAlone, "music_main")), kAudible) << "no music";
}

// A crossing on any frame near the two-car crash, during the music, is the
// loudest the board gets; the run's own mix must not touch full scale either.
TEST_F(SoundRun, TheBusiestMomentStaysUnderFullScale) {
  const Mix& full = Render(kBoardLeftAlone);
  const auto frame = static_cast<std::size_t>(full.rate / kFramesPerSecond);
  EXPECT_LT(Peak(full.left), kCeiling) << Decibels(Peak(full.left)) << " dBFS";

  const Wave music = Share(kBoardLeftAlone, "music_main"), crash = Share(kBoardLeftAlone, "sfx_crash");
  const Wave score = Share(kBoardLeftAlone, "sfx_score"), cash = Share(kBoardLeftAlone, "sfx_cash");
  using Index = std::ptrdiff_t;
  const auto size = static_cast<Index>(music.size()), step = static_cast<Index>(frame);
  const auto crashAt = static_cast<Index>(Onsets(crash, frame).at(0));
  const auto crossingAt = static_cast<Index>(Onsets(score, frame).at(0));
  const Index window = 12 * step;
  double loudest = 0;
  for (Index lag = -window; lag <= window; lag += step) {  // the crossing starts at crashAt + lag
    for (Index at = std::max<Index>(0, crashAt - window); at < std::min(size, crashAt + 2 * window); ++at) {
      const Index from = at - crashAt - lag + crossingAt;
      const auto in = static_cast<std::size_t>(from);
      const double crossing = from >= 0 && from < size ? score[in] + cash[in] : 0;
      const auto here = static_cast<std::size_t>(at);
      loudest = std::max(loudest, std::abs(music[here] + crash[here] + crossing));
    }
  }
  EXPECT_LT(loudest, kCeiling) << Decibels(loudest) << " dBFS";
}

// A click is a step between samples far out of line with the steps around it.
TEST_F(SoundRun, TheMusicLoopsWithoutAClick) {
  constexpr std::size_t kAround = 32;
  constexpr std::size_t kNear = 8;  // the loop point as found from the music's first sound
  const engine::Clip file = engine::ReadWav("music_main", engine::Resources::DefaultRoot() / "sounds/music_main.wav");
  Wave looped(file.samples.end() - kAround, file.samples.end());
  looped.insert(looped.end(), file.samples.begin(), file.samples.begin() + kAround);
  const double fileSeam = std::abs(looped[kAround] - looped[kAround - 1]);
  EXPECT_LE(fileSeam, std::max(LargestStep(looped, 0, kAround), LargestStep(looped, kAround, 2 * kAround)));

  const Mix& full = Render(kBotPlays);
  ASSERT_EQ(full.report.at("crashes"), 0) << "a crash fades the music before its loop point";
  const Wave music = Share(kBotPlays, "music_main");
  const std::size_t start = Onsets(music, music.size()).at(0);
  const std::size_t loop = start + file.frames() * static_cast<std::size_t>(full.rate / file.sampleRate);
  ASSERT_LT(loop + 4 * kAround, music.size());
  const double renderedSeam = LargestStep(music, loop - kNear, loop + kNear);
  EXPECT_LE(renderedSeam, std::max(LargestStep(music, loop - 4 * kAround, loop - kNear),
                                   LargestStep(music, loop + kNear, loop + 4 * kAround)));
}

}  // namespace
