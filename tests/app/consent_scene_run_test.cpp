// A build that asks with the consent scene, run as a shell would start it:
// the bot answers the pages like a player, and the command line's presses
// reach every button of them; both end in the game scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

struct ConsentRun {
  const char* name;
  std::vector<std::string> args;
};

// Every button of the four pages and the settings button shown once accepted;
// play waits for the agreement slide to end.
std::vector<std::string> EveryButton() {
  std::vector<std::string> args;
  for (const char* type : {"consentMoreInfo", "consentBack", "consentMoreInfo", "consentMoreInfo2",
                           "consentPrivacy", "consentAds", "consentAnalytics", "consentPlay3", "consentFix",
                           "consentPlay3", "consentUnderstand", "consentAgree"})
    args.insert(args.end(), {"--press", std::string("10:") + type});
  args.insert(args.end(),
              {"--press", "120:consentPlay", "--press", "120:consentSettings", "--frames", "300"});
  return args;
}

const ConsentRun kRuns[] = {
    {"TheBotAnswersThePages", {"--autoplay", "--frames", "300"}},
    {"PressesReachEveryButton", EveryButton()},
};

class ConsentSceneRun : public ::testing::TestWithParam<ConsentRun> {};

TEST_P(ConsentSceneRun, EndsInTheGameScene) {
  testing_support::TempFolder data;
  testing_support::WriteText(data / "settings.json", R"({"askConsentAtLaunch": true, "consentScene": true})");
  const app_testing::ProgramRun run = app_testing::RunProgram(data.path(), GetParam().args);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors.find("settings: refused"), std::string::npos) << run.errors;
  EXPECT_EQ(run.report["scene"], "Game");
  EXPECT_TRUE(run.report["pressesMissed"].empty());
  EXPECT_EQ(run.report["saveRecord"], "fresh");
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentSceneRun, ::testing::ValuesIn(kRuns),
                         [](const auto& row) { return std::string(row.param.name); });

// The pages read the earlier record before the game does; that look must
// neither hide a damaged file from the report nor copy it aside twice.
struct EarlierFile {
  const char* name;
  void (*spoil)(const std::filesystem::path& save);
  const char* saveRecord;
};

const EarlierFile kEarlierFiles[] = {
    {"Garbage", [](const std::filesystem::path& save) { std::ofstream(save, std::ios::trunc) << "damaged"; },
     "set-aside"},
    {"StrayBytesAfterTheRecord",
     [](const std::filesystem::path& save) { std::ofstream(save, std::ios::app | std::ios::binary) << "xx"; },
     "mended"},
};

class ConsentSceneEarlierFile : public ::testing::TestWithParam<EarlierFile> {};

TEST_P(ConsentSceneEarlierFile, IsReportedAndKeptOnce) {
  testing_support::TempFolder data;
  ASSERT_EQ(app_testing::RunProgram(data.path(), {"--frames", "30"}).status, 0);
  const std::filesystem::path save = data / "coresavernew3.gd";
  ASSERT_TRUE(std::filesystem::exists(save));
  GetParam().spoil(save);
  testing_support::WriteText(data / "settings.json",
                             R"({"askConsentAtLaunch": true, "consentScene": true, "consentRegion": true})");
  // The bot answers the pages, so the game starts and reports how it found the record.
  const app_testing::ProgramRun run = app_testing::RunProgram(data.path(), {"--autoplay", "--frames", "300"});
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.report["scene"], "Game");
  EXPECT_EQ(run.report["saveRecord"], std::string(GetParam().saveRecord));
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.path()))
    kept += entry.path().filename().string().find("damaged") != std::string::npos;
  EXPECT_EQ(kept, 1);
}

INSTANTIATE_TEST_SUITE_P(Consent, ConsentSceneEarlierFile, ::testing::ValuesIn(kEarlierFiles),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
