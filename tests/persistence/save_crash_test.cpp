// A save killed at any moment leaves the old record or the new one, never a
// broken file. Kills come at random moments within a few saves' time.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <gtest/gtest.h>
#include <random>

#include "persistence/save_file_fixture.h"

namespace {

// Records of two very different sizes take turns, so that a file mixing two
// saves (or cut short) cannot pass for one of them.
SaveData Numbered(std::int64_t number) {
  SaveData record;
  record.gold = number;
  record.levelHighScores.assign(number % 2 ? 6000 : 3, static_cast<std::int32_t>(number));
  record.activeLanguage = std::to_string(number);
  return record;
}

class SaveCrash : public SaveFileTest {};

TEST_F(SaveCrash, AKilledSaveNeverLeavesAnUnreadableFile) {
  constexpr int kRounds = 300;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) {
    record_ = Numbered(i);
    ASSERT_TRUE(pd::save());
  }
  // Long enough for a few saves to run their course, short enough to land inside one.
  const auto perSave = (std::chrono::steady_clock::now() - start) / 5;
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(perSave * 6).count() + 100;

  std::mt19937 random(20240611);
  std::int64_t next = 1000;
  int roundsWithASave = 0;
  for (int round = 0; round < kRounds; ++round) {
    const std::int64_t first = next;
    next += 1000000;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(20);  // never outlive a broken parent
      for (std::int64_t number = first;; ++number) {
        record_ = Numbered(number);
        pd::save();
      }
    }
    ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<long>(0, window)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child died on its own";

    record_ = SaveData{};
    const LoadOutcome outcome = DataManager::Load();
    ASSERT_EQ(outcome.kind, LoadOutcome::Kind::Read) << "round " << round << ": " << outcome.problem;
    ASSERT_EQ(record_, Numbered(record_.gold)) << "round " << round;
    if (record_.gold >= first) ++roundsWithASave;
  }
  // Rounds killed before their first save ended tested little; most must get further.
  EXPECT_GT(roundsWithASave, kRounds / 4);
}

}  // namespace
