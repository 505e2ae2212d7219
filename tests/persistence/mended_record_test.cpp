// A readable save file with fields outside their domain: each such field is
// mended on load, the rest of the record is kept, and the file as it was read
// stays beside the save.
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "persistence/sample_records.h"
#include "persistence/save_codec.h"
#include "persistence/save_file_fixture.h"
#include "support/bytes.h"
#include "support/unprivileged.h"

namespace {

using testing_support::Bytes;
using testing_support::ReadBytes;
using testing_support::WriteBytes;
using Limits32 = std::numeric_limits<std::int32_t>;
using Ids = std::vector<std::int32_t>;

// Comes to 2147483645, the upper bound that the expected log lines spell out in digits. The two
// values above it, 2147483646 and 2147483647, are both tried below and both must come back as this
// one.
constexpr std::int32_t kTopLevel = Limits32::max() - 2;
// What carsOwned falls back to when no usable id is left, as with {500} or an empty list. One good
// id is enough to prevent it: {-3, 4} becomes {4}, not this set.
const Ids kStartingVehicles{0, 1, 2, 3, 4};

// A catalogue of 114 rows, as shipped.
RecordDomain Catalogue() {
  // Ids run from 0 to 113, so 113 is the last one a load accepts and 114 the first it drops. The
  // vehicle cases rely on exactly this edge.
  std::vector<int> ids;
  for (int id = 0; id < 114; ++id) ids.push_back(id);
  return {ids};
}

// Keeps the order in which the load reported the fields, so comparing the result with an expected
// list checks the order as well as the names.
std::vector<std::string> Names(const std::vector<MendedField>& mended) {
  std::vector<std::string> names;
  for (const MendedField& field : mended) names.push_back(field.field);
  return names;
}

// Writes a record with every field off its default and in bounds, then changed,
// as the save file. Gives the file's bytes; `written` is the record.
Bytes WriteRecord(const std::filesystem::path& file, const std::function<void(SaveData&)>& change,
                  SaveData& written) {
  // Starting in bounds means that whatever a load mends comes from `change`. Full() would not do:
  // its exclusive high scores start at -2000, below the -1 a load accepts, and would add a mended
  // field to each case.
  written = samples::FullInBounds();
  change(written);
  // Encoded once and both written and returned, so that callers can compare the save and its copy
  // with exactly what was on disk before the load.
  const Bytes bytes = EncodeSaveData(written);
  WriteBytes(file, bytes);
  return bytes;
}

// Serves both parameter structs, since it needs nothing but a `name`. GoogleTest builds the test's
// name from it, so names must be unique within a suite and made of letters and digits, without
// spaces or dashes.
const auto ByName = [](const auto& test) { return std::string(test.param.name); };

// Has two uses: the expected result for negative counts, and a record at its bounds that a load
// must leave alone. Together they show that a mended record would not be mended again.
void ZeroCounts(SaveData& r) { r.gamesSinceEnjoyed = r.tollsOnboarding = r.passedReward = r.lives = 0; }
// Used in the same two ways as ZeroCounts, for the four consent flags.
void NoConsent(SaveData& r) { r.gdprPassed = r.hasAcceptedGDPR = r.personalisedAds = r.analyticsOn = 0; }

// One kind of damage and its expected repair. `mend` is applied to the already damaged record, so
// it has to set every field that `damage` spoiled. `mendedFields` must be in the order the load
// reports them, and `logged` must match exactly one log line.
struct DamagedRecord {
  const char* name;
  std::function<void(SaveData&)> damage;
  std::function<void(SaveData&)> mend;  // what the load must make of the damage
  std::vector<std::string> mendedFields;
  const char* logged;  // a fragment of the first mended field's log line
  friend std::ostream& operator<<(std::ostream& out, const DamagedRecord& c) { return out << c.name; }
};

class DamagedRecordTest : public SaveFileTest, public testing::WithParamInterface<DamagedRecord> {};

TEST_P(DamagedRecordTest, IsMendedFieldByFieldAndTheFileAsReadIsKept) {
  const DamagedRecord& c = GetParam();
  SaveData expected;
  const Bytes bytes = WriteRecord(SaveFile(), c.damage, expected);
  // Up to here `expected` is the damaged record as written. Changing just the mended fields in it
  // means the comparison below also fails if the load disturbs a field that was in bounds.
  c.mend(expected);

  // Must exist before the load, as the counts below cover what is logged while it is in place.
  engine::log::Capture log;
  const LoadOutcome outcome = DataManager::Load(Catalogue());

  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Mended);
  EXPECT_EQ(record_, expected) << "mended fields take their bound, the others stay as written";
  EXPECT_EQ(Names(outcome.mended), c.mendedFields);
  // The number is 1 because no earlier copy lies in the folder.
  EXPECT_EQ(outcome.copyPath, folder_ / "coresavernew3.gd.damaged-1");
  EXPECT_EQ(ReadBytes(outcome.copyPath), bytes);
  EXPECT_EQ(ReadBytes(SaveFile()), bytes) << "the save itself is rewritten only by the next save";
  // One line per field, one for the copy.
  EXPECT_EQ(log.lines().size(), c.mendedFields.size() + 1);
  // The colon before the name and the word after it pin the whole field name, so a field whose
  // name merely ends the same way is not counted.
  for (const std::string& field : c.mendedFields) EXPECT_EQ(log.Count(": " + field + " held "), 1) << field;
  EXPECT_EQ(log.Count(c.logged), 1) << c.logged;
  EXPECT_EQ(log.Count("kept as " + outcome.copyPath.string()), 1);
}

// An out-of-range level goes to the nearer bound: -5 becomes 0, and 2147483646 becomes 2147483645.
// The two fields share the upper bound but not the lower one, since previousLevelPlayed may be -1
// and so is mended from -2 downwards. The ends of the 32-bit range are included to catch a check
// that overflows.
INSTANTIATE_TEST_SUITE_P(
    Levels, DamagedRecordTest,
    testing::Values(
        DamagedRecord{"NegativeLevel", [](SaveData& r) { r.activeLevel = -5; },
                      [](SaveData& r) { r.activeLevel = 0; }, {"activeLevel"},
                      "activeLevel held -5, outside 0 to 2147483645; now 0"},
        DamagedRecord{"LowestLevel", [](SaveData& r) { r.activeLevel = Limits32::min(); },
                      [](SaveData& r) { r.activeLevel = 0; }, {"activeLevel"}, "held -2147483648,"},
        DamagedRecord{"HighestInt", [](SaveData& r) { r.activeLevel = Limits32::max(); },
                      [](SaveData& r) { r.activeLevel = kTopLevel; }, {"activeLevel"},
                      "activeLevel held 2147483647, outside 0 to 2147483645; now 2147483645"},
        DamagedRecord{"OneBelowHighestInt", [](SaveData& r) { r.activeLevel = Limits32::max() - 1; },
                      [](SaveData& r) { r.activeLevel = kTopLevel; }, {"activeLevel"}, "held 2147483646,"},
        DamagedRecord{"PreviousLevelBelowNone", [](SaveData& r) { r.previousLevelPlayed = -2; },
                      [](SaveData& r) { r.previousLevelPlayed = -1; }, {"previousLevelPlayed"},
                      "previousLevelPlayed held -2, outside -1 to 2147483645; now -1"},
        DamagedRecord{"PreviousLevelAtHighestInt",
                      [](SaveData& r) { r.previousLevelPlayed = Limits32::max(); },
                      [](SaveData& r) { r.previousLevelPlayed = kTopLevel; }, {"previousLevelPlayed"},
                      "previousLevelPlayed held 2147483647,"}),
    ByName);

// Vehicle ids are dropped, not clamped, and the rest keep their order: {0, 1, 500, 2} becomes {0,
// 1, 2}. Of a repeated id the first one stays, so {3, 0, 3, 1, 0} becomes {3, 0, 1}. The log names
// at most eight dropped ids: of the nine from 200 to 208 it lists those up to 207 and sums up the
// last as "1 more".
INSTANTIATE_TEST_SUITE_P(
    Vehicles, DamagedRecordTest,
    testing::Values(
        DamagedRecord{"UnknownId", [](SaveData& r) { r.carsOwned = {0, 1, 500, 2}; },
                      [](SaveData& r) { r.carsOwned = {0, 1, 2}; }, {"carsOwned"},
                      "carsOwned held 500, outside the catalogue's ids, each once, at least one;"
                      " now 0, 1, 2"},
        DamagedRecord{"SpecialVehicles", [](SaveData& r) { r.carsOwned = {0, 1000, 3, 1001}; },
                      [](SaveData& r) { r.carsOwned = {0, 3}; }, {"carsOwned"}, "held 1000, 1001,"},
        DamagedRecord{"NegativeId", [](SaveData& r) { r.carsOwned = {-3, 4}; },
                      [](SaveData& r) { r.carsOwned = {4}; }, {"carsOwned"}, "held -3,"},
        DamagedRecord{"JustPastTheCatalogue", [](SaveData& r) { r.carsOwned = {113, 114}; },
                      [](SaveData& r) { r.carsOwned = {113}; }, {"carsOwned"}, "held 114,"},
        DamagedRecord{"RepeatsKeepTheFirstOrder", [](SaveData& r) { r.carsOwned = {3, 0, 3, 1, 0}; },
                      [](SaveData& r) { r.carsOwned = {3, 0, 1}; }, {"carsOwned"}, "held 3 again, 0 again,"},
        DamagedRecord{"OnlyUnknownIds", [](SaveData& r) { r.carsOwned = {500}; },
                      [](SaveData& r) { r.carsOwned = kStartingVehicles; }, {"carsOwned"},
                      "carsOwned held 500, outside the catalogue's ids, each once, at least one;"
                      " now 0, 1, 2, 3, 4"},
        DamagedRecord{"NoVehicle", [](SaveData& r) { r.carsOwned.clear(); },
                      [](SaveData& r) { r.carsOwned = kStartingVehicles; }, {"carsOwned"},
                      "carsOwned held no vehicle,"},
        DamagedRecord{"ManyUnknownIds",
                      [](SaveData& r) { r.carsOwned = {2, 200, 201, 202, 203, 204, 205, 206, 207, 208}; },
                      [](SaveData& r) { r.carsOwned = {2}; }, {"carsOwned"},
                      "held 200, 201, 202, 203, 204, 205, 206, 207 and 1 more,"}),
    ByName);

// Cash and counts have just a lower bound in the log text. Flags and answers do not go to the
// nearest bound but to the value for no answer: didEnjoy 2 becomes -1, not 1.
INSTANTIATE_TEST_SUITE_P(
    CashCountsAndFlags, DamagedRecordTest,
    testing::Values(
        DamagedRecord{"NegativeCash", [](SaveData& r) { r.gold = -5000000000; },
                      [](SaveData& r) { r.gold = 0; }, {"gold"},
                      "gold held -5000000000, outside at least 0; now 0"},
        DamagedRecord{"LowestCash", [](SaveData& r) { r.gold = std::numeric_limits<std::int64_t>::min(); },
                      [](SaveData& r) { r.gold = 0; }, {"gold"}, "held -9223372036854775808,"},
        DamagedRecord{"NegativeCounts",
                      [](SaveData& r) {
                        // Four bad fields in one record must give four entries and, with the line
                        // for the copy, five log lines.
                        r.gamesSinceEnjoyed = -1;
                        r.tollsOnboarding = -2;
                        r.passedReward = -3;
                        r.lives = Limits32::min();
                      },
                      ZeroCounts,
                      {"gamesSinceEnjoyed", "tollsOnboarding", "passedReward", "lives"},
                      "gamesSinceEnjoyed held -1, outside at least 0; now 0"},
        DamagedRecord{"ConsentFlagsOutOfRange",
                      [](SaveData& r) {
                        // Values above the range become 0 as well, not the nearer 1, so a damaged
                        // flag is not read as consent given.
                        r.gdprPassed = 2;
                        r.hasAcceptedGDPR = -1;
                        r.personalisedAds = 7;
                        r.analyticsOn = Limits32::max();
                      },
                      NoConsent,
                      {"gdprPassed", "hasAcceptedGDPR", "personalisedAds", "analyticsOn"},
                      "gdprPassed held 2, outside 0 or 1; now 0"},
        DamagedRecord{"EnjoyAnswerOutOfRange", [](SaveData& r) { r.didEnjoy = 2; },
                      [](SaveData& r) { r.didEnjoy = -1; }, {"didEnjoy"},
                      "didEnjoy held 2, outside -1, 0 or 1; now -1"},
        DamagedRecord{"HighScoresBelowNoScore",
                      [](SaveData& r) {
                        // Scores are mended in place, unlike vehicle ids, because dropping one
                        // would shift the scores after it. The -1 in second place is in bounds and
                        // stays; just the last entry changes.
                        r.levelHighScores = {5, -1, 0, Limits32::min()};
                        r.exclusiveHighScores = {-7};
                      },
                      [](SaveData& r) {
                        r.levelHighScores = {5, -1, 0, -1};
                        r.exclusiveHighScores = {-1};
                      },
                      {"levelHighScores", "exclusiveHighScores"},
                      "levelHighScores held -2147483648, outside scores of at least -1; now -1 for each"},
        DamagedRecord{"EverythingAtOnce",
                      [](SaveData& r) {
                        // Damage in one field must not stop the mending of the next. The expected
                        // names follow the load's order, and the five fields give six log lines.
                        r.gold = -1;
                        r.activeLevel = -5;
                        r.carsOwned = {500};
                        r.lives = -1;
                        r.analyticsOn = 3;
                      },
                      [](SaveData& r) {
                        r.gold = r.activeLevel = r.lives = r.analyticsOn = 0;
                        r.carsOwned = kStartingVehicles;
                      },
                      {"gold", "activeLevel", "carsOwned", "lives", "analyticsOn"}, "gold held -1,"}),
    ByName);

// A change that puts fields exactly on a bound, where the load must find nothing to mend. No
// expected result is needed, because it is the written record itself.
struct RecordAtItsBounds {
  const char* name;
  std::function<void(SaveData&)> change;
  friend std::ostream& operator<<(std::ostream& out, const RecordAtItsBounds& c) { return out << c.name; }
};

class RecordAtItsBoundsTest : public SaveFileTest, public testing::WithParamInterface<RecordAtItsBounds> {};

// The counterpart of the damaged cases: a check that is one too strict would pass there and fail
// here, by mending a value that is still allowed.
TEST_P(RecordAtItsBoundsTest, IsReadAsWrittenWithNoCopyAndNoLogLine) {
  SaveData written;
  const Bytes bytes = WriteRecord(SaveFile(), GetParam().change, written);
  engine::log::Capture log;
  const LoadOutcome outcome = DataManager::Load(Catalogue());
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Read);
  EXPECT_EQ(record_, written);
  EXPECT_TRUE(outcome.mended.empty());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "coresavernew3.gd.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Save, RecordAtItsBoundsTest,
    testing::Values(
        RecordAtItsBounds{"FirstLevel", [](SaveData& r) { r.activeLevel = 0; }},
        RecordAtItsBounds{"TopLevel", [](SaveData& r) { r.activeLevel = kTopLevel; }},
        RecordAtItsBounds{"NoPreviousLevel", [](SaveData& r) { r.previousLevelPlayed = -1; }},
        RecordAtItsBounds{"PreviousLevelAtTheTop", [](SaveData& r) { r.previousLevelPlayed = kTopLevel; }},
        RecordAtItsBounds{"WholeCatalogueBackwards",
                          [](SaveData& r) {
                            // The base record already owns vehicles, 113 among them. Without the
                            // clear those ids would come twice and the load would mend the
                            // repeats.
                            r.carsOwned.clear();
                            // Counts down from 113 to 0, so a load that sorts the ids would not
                            // give back the record as written.
                            for (std::int32_t id = 113; id >= 0; --id) r.carsOwned.push_back(id);
                          }},
        RecordAtItsBounds{"NoCash", [](SaveData& r) { r.gold = 0; }},
        RecordAtItsBounds{"MostCash", [](SaveData& r) { r.gold = std::numeric_limits<std::int64_t>::max(); }},
        RecordAtItsBounds{"ZeroCounts", ZeroCounts},
        RecordAtItsBounds{"NotAskedToEnjoy", [](SaveData& r) { r.didEnjoy = -1; }},
        RecordAtItsBounds{"NoConsent", NoConsent},
        RecordAtItsBounds{"NoHighScores",
                          [](SaveData& r) {
                            // Empty score lists are in bounds, whereas an empty carsOwned is
                            // replaced by the starting vehicles.
                            r.levelHighScores.clear();
                            r.exclusiveHighScores.clear();
                          }},
        RecordAtItsBounds{"HighScoresOfBoardsNotPlayedYet",
                          [](SaveData& r) {
                            // -1 is the lowest score a load accepts, so it may stand beside real
                            // scores without being reported.
                            r.levelHighScores = {-1, -1, 0, 12};
                            r.exclusiveHighScores = {-1};
                          }},
        RecordAtItsBounds{"UnknownLanguageIsLeftToTheLanguageCode",
                          [](SaveData& r) { r.activeLanguage = "xx-unknown"; }}),
    ByName);

class MendedRecordTest : public SaveFileTest {
 protected:
  // A file whose level is out of its domain; returns its bytes.
  Bytes WriteNegativeLevel() {
    // Needed by WriteRecord but dropped here, since the tests using this helper look at the file's
    // bytes and the mended level instead.
    SaveData written;
    return WriteRecord(SaveFile(), [](SaveData& r) { r.activeLevel = -5; }, written);
  }
};

TEST_F(MendedRecordTest, TheNextSaveWritesTheMendedRecordAndTheCopyStays) {
  const Bytes damaged = WriteNegativeLevel();
  const LoadOutcome outcome = DataManager::Load(Catalogue());
  ASSERT_EQ(outcome.kind, LoadOutcome::Kind::Mended);
  ASSERT_TRUE(pd::save());

  EXPECT_EQ(ReadBytes(outcome.copyPath), damaged);
  // Taken before the second load, which fills record_ anew.
  const SaveData mended = record_;
  // Read instead of Mended shows that the save replaced the damaged file; with the old bytes still
  // there, the level of -5 would be mended a second time.
  EXPECT_EQ(DataManager::Load(Catalogue()).kind, LoadOutcome::Kind::Read);
  EXPECT_EQ(record_, mended);
  EXPECT_EQ(record_.activeLevel, 0);
}

TEST_F(MendedRecordTest, TheCopyTakesTheFirstFreeNumberBesideEarlierOnes) {
  // Occupies the first number. The load has to move on to 2 and leave this text as it is, or an
  // earlier damaged file would be lost.
  WriteBytes(folder_ / "coresavernew3.gd.damaged-1", testing_support::Text("set aside earlier"));
  const Bytes damaged = WriteNegativeLevel();
  const LoadOutcome outcome = DataManager::Load(Catalogue());
  EXPECT_EQ(outcome.copyPath, folder_ / "coresavernew3.gd.damaged-2");
  EXPECT_EQ(ReadBytes(outcome.copyPath), damaged);
  EXPECT_EQ(ReadBytes(folder_ / "coresavernew3.gd.damaged-1"), testing_support::Text("set aside earlier"));
}

TEST_F(MendedRecordTest, WithoutTheCatalogueOwnedIdsAreKeptAndOnlyRepeatsGo) {
  SaveData written;
  WriteRecord(SaveFile(), [](SaveData& r) { r.carsOwned = {500, 3, 1000, 3}; }, written);
  // With no catalogue given, unknown ids cannot be told from known ones, so 500 and 1000 stay. The
  // second 3 still goes, which is why the outcome is Mended and not Read.
  const LoadOutcome outcome = DataManager::Load();
  EXPECT_EQ(outcome.kind, LoadOutcome::Kind::Mended);
  EXPECT_EQ(record_.carsOwned, (Ids{500, 3, 1000}));
}

TEST_F(MendedRecordTest, AFolderThatTakesNoCopyStillGivesTheMendedRecord) {
  WriteNegativeLevel();
  ::chmod(folder_.path().c_str(), 0555);

  // As root the check runs in a child that dropped its privileges.
  const auto mended = testing_support::AsUnprivileged([&] {
    // Capture, load and checks all happen inside the lambda and come out as one bool. In a child
    // process, changes to record_ and failed expectations would not reach the parent.
    engine::log::Capture log;
    const LoadOutcome outcome = DataManager::Load(Catalogue());
    return outcome.kind == LoadOutcome::Kind::Mended && outcome.copyPath.empty() &&
           outcome.problem.find("cannot create") != std::string::npos && record_.activeLevel == 0 &&
           log.Count("is not kept") == 1;
  });

  // An empty result means the check did not run at all, which is kept apart from a check that ran
  // and gave false.
  ASSERT_TRUE(mended.has_value()) << "cannot drop root's privileges";
  EXPECT_TRUE(*mended);
}

}  // namespace
