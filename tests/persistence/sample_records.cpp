/*
 * Builds the sample records by changing single fields of a default SaveData, so a field not set
 * here keeps its default. FullInBounds starts from Full, and RoundTrip collects the named samples
 * along with records for single edge cases. A change to Full therefore reaches both of them.
 */
#include "persistence/sample_records.h"

#include <cstdint>
#include <limits>

namespace samples {

SaveData Full() {
  SaveData record;
  record.gold = 5000000000;
  record.activeLanguage = "deu";
  record.audioEnabled = false;
  record.firstOpen = false;
  record.haptics = false;
  record.activeLevel = 57;
  record.previousLevelPlayed = 56;
  record.didEnjoy = 1;
  record.gamesSinceEnjoyed = 12;
  // Appended to the default vehicles, which stay in front.
  record.carsOwned.insert(record.carsOwned.end(), {7, 12, 113});
  record.tollsOnboarding = 2;
  record.hasShownTolls = true;
  record.passedReward = 3;
  for (int i = 0; i < 40; ++i) {
    // Each fifth score, from the first on, is -1; the others grow, so i = 6 gives 222.
    record.levelHighScores.push_back(i % 5 == 0 ? -1 : i * 37);
    // Negative up to i = 17, which gives -79, and positive from i = 18, which gives 34.
    record.exclusiveHighScores.push_back(i * 113 - 2000);
  }
  record.lives = 4;
  record.gdprPassed = 1;
  record.hasAcceptedGDPR = 1;
  record.personalisedAds = 0;
  record.analyticsOn = 1;
  return record;
}

SaveData FullInBounds() {
  SaveData record = Full();
  // Overwrites by index, so it relies on Full having put 40 scores in both lists.
  for (int i = 0; i < 40; ++i) {
    record.levelHighScores[static_cast<std::size_t>(i)] = i * 37;
    record.exclusiveHighScores[static_cast<std::size_t>(i)] = i * 113;
  }
  return record;
}

SaveData Negative() {
  SaveData record;
  record.gold = -5000000000;
  record.activeLanguage = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";
  return record;
}

SaveData LongLanguage() {
  SaveData record;
  record.activeLanguage = "zh-Hant-";
  // Two bytes a turn: 8 + 100 * 2 = 208, past the 127 that a one-byte length can hold.
  for (int i = 0; i < 100; ++i) record.activeLanguage += "\xC3\xA4";
  return record;
}

std::vector<Named> RoundTrip() {
  using Limits32 = std::numeric_limits<std::int32_t>;
  using Limits64 = std::numeric_limits<std::int64_t>;
  std::vector<Named> records{{"defaults", SaveData{}}, {"full", Full()}, {"negative", Negative()},
                             {"long language", LongLanguage()}};
  // Each change gets a fresh default record, so the cases do not build on one another.
  const auto with = [&](std::string name, auto change) {
    SaveData record;
    change(record);
    records.push_back({std::move(name), std::move(record)});
  };
  // One more than a signed 32-bit integer holds, so narrowing gold would show.
  with("gold just above 2^31", [](SaveData& r) { r.gold = 2147483648; });
  with("gold at the 64-bit ends", [](SaveData& r) {
    r.gold = Limits64::min();
    r.activeLevel = Limits32::max();
    r.previousLevelPlayed = Limits32::min();
  });
  with("every list empty", [](SaveData& r) { r.carsOwned.clear(); });
  with("lists in order with 32-bit ends", [](SaveData& r) {
    r.carsOwned = {113, 0, 57, 1};
    r.levelHighScores = {Limits32::min(), -1, 0, Limits32::max()};
    r.exclusiveHighScores = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  });
  with("one list empty between two full ones", [](SaveData& r) { r.exclusiveHighScores = {1, 2}; });
  // Two length bytes of seven bits reach 16383, so 20000 needs a third.
  with("language of 20000 bytes, a three-byte length", [](SaveData& r) { r.activeLanguage.assign(20000, 'x'); });
  with("empty language", [](SaveData& r) { r.activeLanguage.clear(); });
  with("flags flipped", [](SaveData& r) {
    r.audioEnabled = false;
    r.firstOpen = false;
    r.haptics = false;
    r.hasShownTolls = true;
  });
  return records;
}

}  // namespace samples
