// scripts/crash-safety.sh in a few rounds: a game killed at random moments
// leaves a save file the next launch reads whole, and the command says so.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kRounds = 8;

TEST(CrashSafetyScript, EveryLaunchAfterAKillReadsAWholeRecord) {
  const std::string script = std::string(ZOOMTOWN_TEST_DATA) + "/../../scripts/crash-safety.sh";
  const std::string command = "ZOOMTOWN='" ZOOMTOWN_BINARY "' MOST_DELAY_MS=200 '" + script + "' " +
                              std::to_string(kRounds) + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> chunk{};
  while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
    output.append(chunk.data(), got);
  const int status = ::pclose(pipe);

  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  EXPECT_NE(output.find("rounds " + std::to_string(kRounds) + "\n"), std::string::npos) << output;
  EXPECT_NE(output.find("unreadable files 0\n"), std::string::npos) << output;
  EXPECT_NE(output.find("set-aside files 0\n"), std::string::npos) << output;
}

}  // namespace
