#pragma once
// The player's record: everything that outlives a launch. Field order is the
// order in the save file.
#include <cstdint>
#include <string>
#include <vector>

struct SaveData {
  std::int64_t gold = 0;
  std::string activeLanguage = "eng";
  bool audioEnabled = true;
  bool firstOpen = true;
  bool haptics = true;
  std::int32_t activeLevel = 0;
  std::int32_t previousLevelPlayed = -1;
  std::int32_t didEnjoy = -1;
  std::int32_t gamesSinceEnjoyed = 5;
  std::vector<std::int32_t> carsOwned{0, 1, 2, 3, 4};
  std::int32_t tollsOnboarding = 0;
  bool hasShownTolls = false;
  std::int32_t passedReward = 0;
  std::vector<std::int32_t> levelHighScores;
  std::vector<std::int32_t> exclusiveHighScores;
  std::int32_t lives = 1;
  std::int32_t gdprPassed = 0;
  std::int32_t hasAcceptedGDPR = 0;
  std::int32_t personalisedAds = 0;
  std::int32_t analyticsOn = 0;

  bool operator==(const SaveData&) const = default;
};
