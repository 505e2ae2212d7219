// The music's fades, which move pitch and volume as one, its restart, and the
// saved sound switch holding every sound from the end of start-up on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/core/core.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "traffic/car_manager.h"

namespace {

// The tests launch the game on a saved record, start or cancel fades through the core and the car
// manager, and read the main music's volume, pitch and play time after a counted number of frames.
// Launch has to come before the other helpers, which use the engine and the global core it brings
// up. ExpectLevel checks volume and pitch together, with a tolerance of zero where the level must
// be exact.
class Music : public ::testing::Test {
 protected:
  void TearDown() override {
    // The engine is destroyed while pd is still bound; clearing the binding afterwards keeps it
    // from outlasting the test.
    engine_.reset();
    pd::Bind(nullptr);
  }
  Core& Launch(bool audioEnabled = true) {
    SaveData record;
    record.firstOpen = false;
    record.audioEnabled = audioEnabled;
    // The checks here are EXPECT because GoogleTest's ASSERT returns without a value and can't be
    // used in a function that returns a Core&.
    EXPECT_TRUE(testing_support::SaveEarlierRecord(data_.path(), record));
    engine_ = testing_support::LaunchGame(data_.path());
    Core* core = testing_support::StepUntilTheGameStarts(*engine_);
    EXPECT_NE(core, nullptr) << "the game scene never started";
    return *core;
  }
  void Seconds(double seconds) {
    // The added half rounds to the nearest frame, so 2.1 s is 126 frames even if the product falls
    // just short of it.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) engine_->Step({});
  }
  engine::AudioSource& music() const { return *gv::core->mainMusic; }
  // Pitch and volume move together in every fade.
  void ExpectLevel(float level, float tolerance = 0.02f) const {
    // The default tolerance leaves room for a frame or two: one frame moves a four-second fade by
    // 1/240 and a two-second fade by 1/120.
    EXPECT_NEAR(music().volume(), level, tolerance);
    EXPECT_FLOAT_EQ(music().pitch(), music().volume());
  }

  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Music, PlaysLoopingAtFullVolumeFromStartUp) {
  Launch();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(music().loop());
  ExpectLevel(1, 0);
}

TEST_F(Music, ACrashWindsTheMusicDownOverFourSeconds) {
  Core& core = Launch();
  core.GameEnd();
  Seconds(1);
  ExpectLevel(0.75f);
  Seconds(1);
  ExpectLevel(0.5f);
  // This makes 4.1 s in all, just past the end, so the level must be exactly zero.
  Seconds(2.1);
  ExpectLevel(0, 0);
}

struct FadeCase {
  const char* name;
  bool in;
  float spd;
  double after;  // seconds
  float level;
};

void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class MusicFade : public Music, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFade, ReachesItsLevel) {
  const FadeCase& c = GetParam();
  Core& core = Launch();
  core.ToggleMusic(c.in, c.spd);
  Seconds(c.after);
  ExpectLevel(c.level);
}

// A fade in ignores its speed: one second of two gives 0.5 even with 4 passed. Its first frame
// reads 1/120 although the music was at full volume before, so it starts from silence.
INSTANTIATE_TEST_SUITE_P(
    Fades, MusicFade,
    ::testing::Values(FadeCase{"InTakesTwoSecondsWhateverTheSpeed", true, 4, 1, 0.5f},
                      FadeCase{"InStartsFromSilence", true, 4, 1.0 / 60, 1.0f / 120},
                      FadeCase{"InEndsAtFull", true, 0.5f, 2.1, 1},
                      FadeCase{"OutOverTheGivenSeconds", false, 1, 0.5, 0.5f},
                      FadeCase{"OutAtZeroMutesAtOnce", false, 0, 1.0 / 60, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Music, RestartCancelsTheFadeAndStartsOverOnlyWhenNotAtFullVolume) {
  Core& core = Launch();
  // Some play time has to pass first, or a rewind to zero would go unnoticed.
  Seconds(1);
  const double playedBefore = music().time();
  core.RestartMusic();
  EXPECT_DOUBLE_EQ(music().time(), playedBefore) << "at full volume the music goes on where it is";

  // One second of this four-second fade leaves the level near 0.75, so the restart finds the music
  // below full volume.
  core.ToggleMusic(false, 4);
  Seconds(1);
  core.RestartMusic();
  ExpectLevel(1, 0);
  EXPECT_NEAR(music().time(), 0, 1e-9) << "rewound";
  EXPECT_TRUE(music().isPlaying());
  // A fade still running would have pulled the level down again by now.
  Seconds(1);
  ExpectLevel(1, 0);  // the fade no longer runs
}

TEST_F(Music, AContinueFadesInAndIsCutToFullVolumeAtOnce) {
  Core& core = Launch();
  core.GameEnd();
  Seconds(1);
  core.carManager->ResetBoard(true, false, false);
  // No frame runs after the reset, so the jump from about 0.75 to full has to happen inside the
  // call.
  ExpectLevel(1, 0);
  Seconds(0.5);
  ExpectLevel(1, 0);
}

TEST_F(Music, TheRetryAfterACrashBringsTheMusicBack) {
  Core& core = Launch();
  core.GameEnd();
  // Three of the four seconds leave the music at about a quarter, still fading when the retry
  // comes.
  Seconds(3);
  core.PostRetry();
  ExpectLevel(1, 0);
  EXPECT_TRUE(music().isPlaying());
}

TEST_F(Music, TheSavedSoundSwitchHoldsEverySoundFromStartUp) {
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    Launch(enabled);
    EXPECT_EQ(engine_->audio().paused(), !enabled);
    EXPECT_TRUE(music().isPlaying()) << "held, not stopped: it goes on when sound is switched on";
    // A held source still counts as playing, so only its play time tells whether sound is really
    // running.
    const double before = music().time();
    Seconds(0.5);
    if (enabled)
      EXPECT_GT(music().time(), before);
    else
      EXPECT_DOUBLE_EQ(music().time(), before);
    // Called by hand so the second launch starts without the first engine. GoogleTest calls it
    // again at the end, when resetting the empty pointer does nothing.
    TearDown();
  }
}

}  // namespace
