// Which result screen follows a completed level, and the cash introduction
// that comes once a save before the second level's run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/result_fixture.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "ui/display/base_obj.h"

namespace {

using testing_support::Shown;

// One completed level and the screen it should lead to. With celebrates true, LevelCompleted opens
// levelOneComplete and leaves the panel shut; with false it opens completePopup together with its
// mayorMain.
struct Completion {
  const char* name;
  int level;
  bool celebrates;
};

void PrintTo(const Completion& c, std::ostream* out) { *out << c.name; }

class LevelCompletion : public testing_support::ResultFixture,
                        public ::testing::WithParamInterface<Completion> {};

// Levels count from 0, so only level 0 takes the celebration. The cash is three times the level,
// giving 0, 3 and 18, so that the listener's single pair shows both which level was reported and
// that its cash came through unchanged.
TEST_P(LevelCompletion, TheFirstLevelCelebratesWhereLaterOnesOpenThePanel) {
  const Completion& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(c.level));
  gv::levelIsComplete = true;
  gv::cashCollectedThisLevel = c.level * 3;
  // The capture starts before LevelCompleted, so a haptic fired within that call is counted. The
  // panel has fired its one by then, while the celebration still stands at 0.
  const engine::log::Capture log;
  core.LevelCompleted();
  EXPECT_EQ(Shown(core.levelOneComplete), c.celebrates);
  EXPECT_EQ(Shown(core.completePopup), !c.celebrates);
  EXPECT_EQ(Shown(core.completePopup->mayorMain), !c.celebrates);
  EXPECT_EQ(heard_.completions, (std::vector<std::pair<int, int>>{{c.level, c.level * 3}}));
  EXPECT_EQ(log.Count("haptic: success"), c.celebrates ? 0 : 1) << "the panel's at once";
  if (!c.celebrates) return;

  LevelOneComplete& celebration = *core.levelOneComplete;
  EXPECT_DOUBLE_EQ(celebration.CheckMark->scale(), 2) << "lands from twice its size";
  EXPECT_FALSE(celebration.StarBlaster->isPlaying());
  // After 0.32 seconds the check mark has landed at its normal size, and the stars, the popper
  // sound and the delayed haptic have all started.
  Seconds(0.32);
  EXPECT_DOUBLE_EQ(celebration.CheckMark->scale(), 1);
  EXPECT_TRUE(celebration.StarBlaster->isPlaying());
  EXPECT_TRUE(core.PopperSound->isPlaying());
  EXPECT_EQ(log.Count("haptic: success"), 1) << "with the stars";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelCompletion,
                         ::testing::Values(Completion{"TheFirst", 0, true}, Completion{"TheSecond", 1, false},
                                           Completion{"ALaterOne", 6, false}),
                         [](const auto& test) { return std::string(test.param.name); });

class CashIntroduction : public testing_support::ResultFixture {
 protected:
  // Reads the save back into a fresh record, so the flag seen is the stored one and not the one in
  // memory. The load goes to whatever record pd is bound to, hence the two binds: the second
  // returns pd to the running game before the local record goes out of scope.
  bool SavedAsShown() {
    SaveData record;
    pd::Bind(&record);
    DataManager::Load();
    pd::Bind(&core_->saveData);
    return record.hasShownTolls;
  }
};

TEST_F(CashIntroduction, ShowsOnceASaveBeforeTheSecondLevelsRun) {
  Core& core = Launch(testing_support::ReturningPlayer(1));
  core.ShowGameOver();
  core.PostRetry();
  TollsPopup& tolls = *core.tollsPopup;
  ASSERT_TRUE(Shown(&tolls));
  EXPECT_TRUE(core.saveData.hasShownTolls);
  EXPECT_TRUE(SavedAsShown());
  EXPECT_DOUBLE_EQ(tolls.tollsContent->scale(), 0) << "pops in from nothing";
  engine_->Step({});
  EXPECT_FLOAT_EQ(tolls.overlay->color.a, 0.7f) << "dimmed at once";
  Seconds(0.35);
  EXPECT_DOUBLE_EQ(tolls.tollsContent->scale(), 1);

  // The popup is closed and the run continued by hand, then a second game over and retry follow in
  // the same game. With hasShownTolls now set, PostRetry passes the popup by and leaves the
  // game-over screen.
  tolls.Close();
  EXPECT_FALSE(Shown(&tolls));
  core.ContinueRetry();
  core.ShowGameOver();
  core.PostRetry();
  EXPECT_FALSE(Shown(&tolls)) << "only once";
  EXPECT_FALSE(Shown(core.gameOver));
}

}  // namespace
