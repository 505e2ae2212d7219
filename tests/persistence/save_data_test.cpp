/*
 * Pins the values a default-constructed SaveData holds, so a changed default in the struct shows
 * up here by field.
 */
#include "persistence/save_data.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveData, AFreshRecordHasTheFirstLaunchDefaults) {
  // A const object without an initializer compiles only while the struct itself gives its members
  // their defaults.
  const SaveData fresh;
  EXPECT_EQ(fresh.gold, 0);
  EXPECT_EQ(fresh.activeLanguage, "eng");
  EXPECT_TRUE(fresh.audioEnabled);
  EXPECT_TRUE(fresh.firstOpen);
  EXPECT_TRUE(fresh.haptics);
  EXPECT_EQ(fresh.activeLevel, 0);
  EXPECT_EQ(fresh.previousLevelPlayed, -1);
  EXPECT_EQ(fresh.didEnjoy, -1);
  EXPECT_EQ(fresh.gamesSinceEnjoyed, 5);
  // Vector equality compares length and order as well, so the same ids in another order would
  // fail.
  EXPECT_EQ(fresh.carsOwned, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(fresh.tollsOnboarding, 0);
  EXPECT_FALSE(fresh.hasShownTolls);
  EXPECT_EQ(fresh.passedReward, 0);
  EXPECT_TRUE(fresh.levelHighScores.empty());
  EXPECT_TRUE(fresh.exclusiveHighScores.empty());
  EXPECT_EQ(fresh.lives, 1);
  EXPECT_EQ(fresh.gdprPassed, 0);
  EXPECT_EQ(fresh.hasAcceptedGDPR, 0);
  EXPECT_EQ(fresh.personalisedAds, 0);
  EXPECT_EQ(fresh.analyticsOn, 0);
}

}  // namespace
