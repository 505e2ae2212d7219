// Sources with no audio device: the state they keep, how their clips run out
// on the frame clock, the listener pause and the errors of missing content.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio_wav_bytes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace {

using engine::AudioSource;

// Assets with a clip of exactly 30 frames of game clock and a broken one.
class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs inside the initializer of engine, so both files exist before the engine is given the
  // folder. The good clip has 11025 frames at 22050 Hz, which is 0.5 s, or 30 steps of 1/60 s. The
  // broken one ends after its first four bytes.
  static const std::filesystem::path& WithClips(const testing_support::TempFolder& folder) {
    testing_support::WriteBytes(folder / "half_second.wav", audio_testing::Wav(1, 16, 22050, 11025));
    testing_support::WriteBytes(folder / "broken.wav", testing_support::Text("RIFF"));
    return folder.path();
  }

  // Each call makes a new object, named after the clip. An empty name leaves the source without a
  // clip on an object called "speaker_", the name that the error test looks for.
  AudioSource& Source(const char* clip = "half_second") {
    auto& source = engine.scene().CreateObject(std::string("speaker_") + clip).AddComponent<AudioSource>();
    if (*clip) source.SetClip(clip);
    return source;
  }
  // One call of Step is one frame, which the expected times below count as 1/60 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }

  // Must stay declared before engine: members are built in this order and destroyed in reverse, so
  // the folder is there for the engine's whole life.
  testing_support::TempFolder folder;
  engine::Engine engine{{.assets = WithClips(folder)}};
};

TEST_F(AudioSourceTest, KeepsItsSettingsWithinRangeWithoutADevice) {
  engine::log::Capture capture;
  AudioSource& source = Source();
  // A second source under the same capture: a notice for each source would be counted twice below.
  Source();
  EXPECT_FALSE(engine.audio().hasDevice());
  EXPECT_EQ(capture.Count("sound is silent"), 1) << "one line for the whole engine";
  EXPECT_EQ(source.clip(), "half_second");

  struct Case {
    float set, volume, pitch;
  };
  // One value goes to all three setters. Volumes are held to 0..1 and pitch to 0..3, so 7 becomes
  // volume 1 and pitch 3, while -1 becomes 0 for both.
  for (const Case& c : std::vector<Case>{{0.3f, 0.3f, 0.3f}, {1.5f, 1, 1.5f}, {-1, 0, 0}, {7, 1, 3}}) {
    SCOPED_TRACE(c.set);
    source.SetVolume(c.set);
    source.SetPitch(c.set);
    engine.audio().SetVolume(c.set);
    EXPECT_FLOAT_EQ(source.volume(), c.volume);
    EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
    EXPECT_FLOAT_EQ(engine.audio().volume(), c.volume);
  }
  source.SetLoop(true);
  EXPECT_TRUE(source.loop());
}

TEST_F(AudioSourceTest, PlayPauseUnPauseAndStopSetWhetherItPlays) {
  AudioSource& source = Source();
  struct Step {
    const char* what;
    std::function<void()> action;
    bool playing;
  };
  // The steps share one source and build on each other, so their order matters. UnPause resumes
  // only what Pause held: it starts nothing before the first play or after a stop.
  const std::vector<Step> steps = {
      {"unpause before any play", [&] { source.UnPause(); }, false},
      {"play", [&] { source.Play(); }, true},
      {"pause", [&] { source.Pause(); }, false},
      {"unpause", [&] { source.UnPause(); }, true},
      {"stop", [&] { source.Stop(); }, false},
      {"pause when stopped", [&] { source.Pause(); }, false},
      {"unpause after a stop", [&] { source.UnPause(); }, false},
      {"play again", [&] { source.Play(); }, true},
      {"a new clip stops it", [&] { source.SetClip("half_second"); }, false},
  };
  for (const Step& step : steps) {
    step.action();
    EXPECT_EQ(source.isPlaying(), step.playing) << step.what;
  }
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
  struct Case {
    float pitch;
    int stillPlayingAt, stoppedBy;
  };
  // The clip lasts 30 frames divided by the pitch: 30, 15 and 60. Each row looks one frame before
  // that and one frame after, so the test does not depend on which side of the exact end rounding
  // falls.
  for (const Case& c : std::vector<Case>{{1, 29, 31}, {2, 14, 16}, {0.5f, 59, 61}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource& source = Source();
    source.SetPitch(c.pitch);
    source.Play();
    Frames(c.stillPlayingAt);
    EXPECT_TRUE(source.isPlaying());
    // time() is the position in the clip, not the time since Play: 14 frames at pitch 2 give 14 /
    // 60 * 2, about 0.467 s.
    EXPECT_NEAR(source.time(), c.stillPlayingAt / 60.0 * c.pitch, 1e-9);
    Frames(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
  }
}

TEST_F(AudioSourceTest, ALoopWrapsAndPitchZeroHoldsItStill) {
  AudioSource& looping = Source();
  looping.SetLoop(true);
  looping.Play();
  // 45 frames are 0.75 s, which is one pass of 0.5 s and 0.25 s of the next.
  Frames(45);
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_NEAR(looping.time(), 0.25, 1e-9);
  // At pitch 0 the position stays put, and the source must not count as ended.
  looping.SetPitch(0);
  Frames(60);
  EXPECT_NEAR(looping.time(), 0.25, 1e-9);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhileTheGameClockStands) {
  AudioSource& source = Source();
  source.Play();
  // Only game time stops here. The 31 frames still take the clip past its 30, so sources must not
  // advance by scaled time.
  engine.clock().timeScale = 0;
  Frames(31);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerPauseHoldsEverySourceAndReleasesThem) {
  AudioSource& early = Source();
  AudioSource& ownPause = Source();
  AudioSource& late = Source();
  early.Play();
  ownPause.Play();
  Frames(10);
  ownPause.Pause();

  engine.audio().SetPaused(true);
  // Played during the listener's pause, a source counts as playing at once but stays at 0 until
  // the release.
  late.Play();
  Frames(60);
  EXPECT_TRUE(engine.audio().paused());
  EXPECT_TRUE(early.isPlaying()) << "the pause is the listener's, not the source's";
  EXPECT_TRUE(late.isPlaying());
  EXPECT_NEAR(early.time(), 10 / 60.0, 1e-9);
  EXPECT_EQ(late.time(), 0);

  engine.audio().SetPaused(false);
  Frames(10);
  EXPECT_NEAR(early.time(), 20 / 60.0, 1e-9);
  EXPECT_NEAR(late.time(), 10 / 60.0, 1e-9);
  EXPECT_FALSE(ownPause.isPlaying()) << "its own pause outlasts the listener's";
  EXPECT_NEAR(ownPause.time(), 10 / 60.0, 1e-9);
  // This brings early to 31 frames, past its end at 30, and late only to 21. The 60 paused frames
  // counted for neither.
  Frames(11);
  EXPECT_FALSE(early.isPlaying());
  EXPECT_TRUE(late.isPlaying());
}

TEST_F(AudioSourceTest, AnEndedSourceStaysEndedThroughTheListenerPause) {
  AudioSource& source = Source();
  source.Play();
  Frames(31);
  // Paused and released with no frame between: the release must resume only sources that were
  // still playing, or this one would start again.
  engine.audio().SetPaused(true);
  engine.audio().SetPaused(false);
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectsFirstFrame) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake);
    AudioSource& source = Source();
    // Set after the component is added but before the first step, which is when the flag takes
    // effect; until then even a source with the flag on is not playing.
    source.playOnAwake = playOnAwake;
    EXPECT_FALSE(source.isPlaying());
    Frames(1);
    EXPECT_EQ(source.isPlaying(), playOnAwake);
  }
}

TEST_F(AudioSourceTest, MissingOrBrokenContentIsAnErrorThatNamesIt) {
  AudioSource& source = Source("");
  struct Case {
    const char* what;
    std::function<void()> action;
    const char* named;
  };
  // All three run on the same source. The last needs the first two to leave it without a clip,
  // which the check after each case confirms.
  const std::vector<Case> cases = {
      {"missing clip", [&] { source.SetClip("no_such_sound"); }, "\"no_such_sound\""},
      {"broken clip", [&] { source.SetClip("broken"); }, "sound \"broken\""},
      {"play without a clip", [&] { source.Play(); }, "\"speaker_\" has no clip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.action();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
    EXPECT_EQ(source.clip(), "");
  }
}

// CI has no device; where one opens, only the kept state is assumed.
TEST(AudioDeviceTest, OpensOrStaysSilentAndKeepsTheSameState) {
  testing_support::TempFolder folder;
  testing_support::WriteBytes(folder / "tone.wav", audio_testing::Wav(1, 16, 22050, 2205));
  engine::Engine engine{{.assets = folder.path()}};
  // Starts after the engine is built and before the device is opened, so the single line expected
  // below is the one that tells how the opening went.
  engine::log::Capture capture;
  const bool opened = engine.audio().OpenDevice();
  EXPECT_EQ(engine.audio().hasDevice(), opened);
  EXPECT_TRUE(capture.Contains(opened ? "device open" : "sound is silent"));
  EXPECT_EQ(capture.lines().size(), 1u);

  auto& source = engine.scene().CreateObject("speaker").AddComponent<AudioSource>();
  source.SetClip("tone");
  source.SetVolume(0.5f);
  source.SetPitch(1.25f);
  source.Play();
  engine.audio().SetPaused(true);
  EXPECT_FLOAT_EQ(source.volume(), 0.5f);
  EXPECT_FLOAT_EQ(source.pitch(), 1.25f);
  EXPECT_EQ(capture.lines().size(), 1u) << "silence after a failed open is not told twice";
}

}  // namespace
