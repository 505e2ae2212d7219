// The reduced-motion choice in its file beside the save: read, written, a
// broken file, and what it leaves out of the game once read at start-up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/run_fixture.h"
#include "game/settings/preferences.h"
#include "game/settings/settings_screen.h"
#include "progression/meter_manager.h"
#include "support/temp_folder.h"
#include "support/text_file.h"
#include "traffic/cam_shake_simple.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/display/txt.h"
#include "ui/tween/to.h"

namespace {

// Checks the reduced-motion choice first as a file and then as a launched game obeys it. The table
// rows put a text, or no file, into a temporary folder and compare the value read and the number
// of warnings logged. The write tests cover the round trip and a folder that does not exist. The
// last fixture writes the choice before it launches, then looks for its effect on the engine,
// camera, particles, tween and settings button.
struct FileCase {
  const char* name;
  const char* text;  // null: no file
  bool reducedMotion;
  int warnings;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

const FileCase kFiles[] = {
    {"NoFileKeepsTheMotion", nullptr, false, 0},
    {"ReducedMotionOn", "{\"reducedMotion\": true}", true, 0},
    {"ReducedMotionOff", "{\"reducedMotion\": false}", false, 0},
    {"EmptyObject", "{}", false, 0},
    {"BrokenJson", "{\"reducedMotion\": tru", false, 1},
    {"UnknownKey", "{\"reducedMotion\": true, \"shake\": false}", false, 1},
    {"WrongType", "{\"reducedMotion\": 1}", false, 1},
    {"NotAnObject", "[true]", false, 1},
};

class PreferencesFile : public ::testing::TestWithParam<FileCase> {};

// A refused file gives the default even where part of it was valid: the row with the extra key
// says reducedMotion true, yet expects false and one warning.
TEST_P(PreferencesFile, IsReadOrRefusedWhole) {
  const testing_support::TempFolder folder;
  if (GetParam().text) testing_support::WriteText(folder.path() / kPreferencesFile, GetParam().text);
  // Capturing starts just before the read, so the lines counted are those the read logs.
  engine::log::Capture log;
  EXPECT_EQ(ReadPreferences(folder.path()).reducedMotion, GetParam().reducedMotion);
  int warnings = 0;
  // Each comparison adds 0 or 1. It relies on the levels being ordered by severity, so errors
  // count too.
  for (const auto& line : log.lines()) warnings += line.level >= engine::log::Level::Warning;
  EXPECT_EQ(warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesFile, ::testing::ValuesIn(kFiles),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PreferencesWrite, IsReadBackAsWritten) {
  const testing_support::TempFolder folder;
  // Both values go to the same folder, so the second write must replace the first; a leftover true
  // would fail the second round.
  for (bool reduced : {true, false}) {
    ASSERT_TRUE(WritePreferences(folder.path(), {reduced}));
    EXPECT_EQ(ReadPreferences(folder.path()).reducedMotion, reduced);
  }
}

TEST(PreferencesWrite, ToAFolderThatIsNotThereIsOneLogLine) {
  const testing_support::TempFolder folder;
  engine::log::Capture log;
  EXPECT_FALSE(WritePreferences(folder.path() / "gone", {true}));
  EXPECT_EQ(log.lines().size(), 1u);
}

class ReducedMotionGame : public testing_support::RunFixture {
 protected:
  Core& LaunchWith(bool reduced) {
    // The choice must be on disk before Launch. EXPECT is used because a fatal assertion cannot
    // stand in a function that returns a value.
    EXPECT_TRUE(WritePreferences(data_.path(), {reduced}));
    return Launch(testing_support::ReturningPlayer(3));
  }
};

// Read at start-up: no camera shake, no confetti and no pulse.
TEST_F(ReducedMotionGame, LeavesOutTheShakeTheConfettiAndThePulses) {
  for (bool reduced : {false, true}) {
    Core& core = LaunchWith(reduced);
    EXPECT_EQ(engine_->reducedMotion, reduced);
    EXPECT_FLOAT_EQ(core.settingsScreen->motionButton->_img->color.a, reduced ? 1 : 0.5f);
    const engine::Vec3 still = core.camShake->mainCamera->transform().position();
    core.camShake->StartShake();
    engine_->Step({});
    // The camera must be where it was exactly when motion is reduced, and must have moved after
    // one frame when it is not.
    EXPECT_EQ(core.camShake->mainCamera->transform().position() == still, reduced);
    core.meterManager->popper0->Play();
    EXPECT_EQ(core.meterManager->popper0->isPlaying(), !reduced);
    to pulse;
    pulse.scale = 1.2;
    pulse.yoyo = true;
    BaseObj& obj = *core.meterManager->niceTxt;
    EXPECT_EQ(t::go(obj, 0.3, pulse).started(), !reduced);
    // Ends the first launch before the second begins. The framework calls TearDown once more after
    // the test, so it has to bear being run twice.
    TearDown();
  }
}

}  // namespace
