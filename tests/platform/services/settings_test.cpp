/*
 * Builds settings in layers: built-in defaults, then the shipped file in the assets folder, then a
 * file in the data folder that replaces single values. The fixture only names the paths, so a file
 * exists when a test has written it, and each LoadSettings call reads the files afresh. A file
 * with a fault is refused whole, leaving the values of the layers beneath it and one log line with
 * the file, the line and usually a key. Tests also search that log for text which must not be
 * repeated from the file.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

using platform::LoadSettings;
using platform::Settings;
using testing_support::WriteText;

// A well-formed key that is not the default, so a log line holding it is a leak.
constexpr const char* kSecretKey = "9f8e7d6c";

class SettingsTest : public testing::Test {
 protected:
  // Pass the text to look for when it is not the usual secret. It must not be empty, since an
  // empty text is found in any line.
  void ExpectKeyNeverLogged(std::string_view key = kSecretKey) const {
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
  }

  testing_support::TempFolder folder;
  const std::filesystem::path assets = folder / "assets";
  const std::filesystem::path data = folder / "data";
  // The two files lie differently: the shipped one in a "settings" folder below the assets, the
  // other directly in the data folder.
  const std::filesystem::path assetsFile = assets / "settings" / "settings.json";
  const std::filesystem::path dataFile = data / "settings.json";
  engine::log::Capture log;
};

TEST_F(SettingsTest, TheShippedFileSetsEveryValueToTheBuiltInDefaults) {
  // Every value is moved off its default first, so one that the shipped file leaves out stays
  // changed and fails the comparison. A new setting needs a line here too, or its absence from the
  // shipped file goes unnoticed. Switches are flipped rather than set, which makes them differ
  // whatever their default is.
  Settings changed;
  changed.rewardedVideoKey = kSecretKey;
  changed.privacyPolicyAddress = "https://elsewhere.example/p";
  changed.termsAddress = "https://elsewhere.example/t";
  changed.storeAddress = "https://elsewhere.example/s";
  changed.analyticsService = !changed.analyticsService;
  changed.advertisingService = !changed.advertisingService;
  changed.rewardedVideoAvailable = !changed.rewardedVideoAvailable;
  changed.rewardedVideoSeconds = 30;
  changed.consentRegion = !changed.consentRegion;
  changed.askConsentAtLaunch = !changed.askConsentAtLaunch;
  changed.consentScene = !changed.consentScene;
  changed.debugActive = !changed.debugActive;
  changed.testGA = !changed.testGA;
  changed.remoteVariablesFile = "tuning.json";

  const auto shipped = platform::ApplySettingsFile(
      changed, engine::Resources::DefaultRoot() / "settings" / "settings.json");
  ASSERT_TRUE(shipped) << shipped.error();
  EXPECT_EQ(*shipped, Settings{});
  // Equality with the defaults would still hold if both were switched on in the code and in the
  // file, so these two are also checked to be off.
  EXPECT_FALSE(shipped->debugActive);
  EXPECT_FALSE(shipped->testGA);
}

TEST_F(SettingsTest, TheDataFolderFileWinsValueByValue) {
  // The three settings cover the three ways to win: termsAddress is only in the shipped file,
  // rewardedVideoKey only in the data folder's, and debugActive is in both, where the later false
  // beats true.
  WriteText(assetsFile, R"({"termsAddress": "https://assets.example/terms", "debugActive": true})");
  WriteText(dataFile, std::string(R"({"debugActive": false, "rewardedVideoKey": ")") + kSecretKey + "\"}");

  Settings expected;
  expected.termsAddress = "https://assets.example/terms";
  expected.rewardedVideoKey = kSecretKey;
  EXPECT_EQ(LoadSettings(assets, data), expected);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsTest, TheRemoteVariablesFileIsFoundBesideTheFileThatNamesIt) {
  WriteText(assetsFile, R"({"remoteVariablesFile": "tuning.json"})");
  // The file gives a bare name, which is joined to the folder of the settings file, not to the
  // assets root or the working directory.
  EXPECT_EQ(LoadSettings(assets, data).remoteVariablesFile, assets / "settings" / "tuning.json");

  // An explicit null takes away the name set by the shipped file. Leaving the key out would have
  // kept it.
  WriteText(dataFile, R"({"remoteVariablesFile": null})");
  EXPECT_EQ(LoadSettings(assets, data).remoteVariablesFile, std::nullopt);
}

TEST_F(SettingsTest, WithoutTheShippedFileTheBuiltInDefaultsAreUsed) {
  EXPECT_EQ(LoadSettings(assets, data), Settings{});
  // Neither file exists, but only the shipped one is reported as missing; the data folder's file
  // is optional and its absence is silent.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains(assetsFile.string()));
}

TEST_F(SettingsTest, ABrokenDataFolderFileKeepsTheShippedValues) {
  WriteText(assetsFile, R"({"termsAddress": "https://assets.example/terms"})");
  WriteText(dataFile, "{\n  \"debugActive\": true,\n  \"testGA\": 1\n}");

  Settings expected;
  expected.termsAddress = "https://assets.example/terms";
  EXPECT_EQ(LoadSettings(assets, data), expected);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains(dataFile.string() + ", line 3, key \"testGA\""));
}

TEST_F(SettingsTest, TheRewardedVideoTakesAnyLengthFromOneToSixtySeconds) {
  // Both ends of the range are accepted; the table further down has 0 and 61 refused. The length
  // is kept even though the video is switched off in the same file.
  for (const int seconds : {1, 60}) {
    WriteText(assetsFile, "{\"rewardedVideoAvailable\": false, \"rewardedVideoSeconds\": " +
                              std::to_string(seconds) + "}");
    const Settings settings = LoadSettings(assets, data);
    EXPECT_FALSE(settings.rewardedVideoAvailable);
    EXPECT_EQ(settings.rewardedVideoSeconds, seconds);
  }
  EXPECT_TRUE(log.lines().empty());
}

struct BrokenFile {
  const char* name;
  // Owns its text, because rows made with WithKey are put together at run time.
  std::string text;
  const char* where;  // expected after the file's name
  const char* leak;   // text from the file that must never be logged
  friend void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }
};

// Puts the secret between two pieces of JSON: "[\"" and "\"]" give an array that holds the key as
// its one string.
std::string WithKey(const char* before, const char* after = "") {
  return std::string(before) + kSecretKey + after;
}

class BrokenSettingsTest : public SettingsTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenSettingsTest, IsRefusedInOneLineAndTheBuiltInDefaultsAreUsed) {
  WriteText(assetsFile, GetParam().text);
  EXPECT_EQ(LoadSettings(assets, data), Settings{});
  // The data folder's file is missing here as well and adds no line, so the single line is the
  // refusal.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains(assetsFile.string() + ", " + GetParam().where)) << log.lines()[0].text;
  ExpectKeyNeverLogged();
  // The row's own text needs a search of its own: a log line that repeats "9F8E7D6C" would pass
  // the search for the lower-case secret.
  ExpectKeyNeverLogged(GetParam().leak);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSettingsTest,
    testing::Values(
        BrokenFile{"MissingComma", WithKey("{\n  \"rewardedVideoKey\": \"", "\"\n  \"debugActive\": true\n}"),
                   "line 3, after key \"rewardedVideoKey\"", kSecretKey},
        BrokenFile{"UnterminatedKey", WithKey("{\n  \"rewardedVideoKey\": \"", "\n}"),
                   "line 2, after key \"rewardedVideoKey\"", kSecretKey},
        BrokenFile{"Empty", "", "line 1, before the first key", kSecretKey},
        BrokenFile{"NotAnObject", WithKey("[\"", "\"]"), "line 1", kSecretKey},
        BrokenFile{"SwitchAsText", "{\n  \"consentRegion\": true,\n  \"debugActive\": \"yes\"\n}",
                   "line 3, key \"debugActive\"", "yes"},
        BrokenFile{"SwitchNested", "{\n\n  \"testGA\": {\"on\": true}\n}", "line 3, key \"testGA\"", kSecretKey},
        BrokenFile{"KeyUpperCase", "{\n  \"rewardedVideoKey\": \"9F8E7D6C\"\n}", "line 2, key \"rewardedVideoKey\"",
                   "9F8E7D6C"},
        BrokenFile{"KeyTooLong", WithKey("{\"rewardedVideoKey\": \"", "0\"}"), "line 1, key \"rewardedVideoKey\"",
                   kSecretKey},
        BrokenFile{"KeyNotHex", "{\"rewardedVideoKey\": \"9f8e7d6g\"}", "line 1, key \"rewardedVideoKey\"",
                   "9f8e7d6g"},
        BrokenFile{"KeyAsNumber", "{\"rewardedVideoKey\": 98765432}", "line 1, key \"rewardedVideoKey\"", "98765432"},
        BrokenFile{"AddressScheme", "{\n  \"termsAddress\": \"ftp://zoomtown.example/terms\"\n}",
                   "line 2, key \"termsAddress\"", kSecretKey},
        BrokenFile{"AddressScript", "{\"privacyPolicyAddress\": \"javascript:alert(1)\"}",
                   "line 1, key \"privacyPolicyAddress\"", kSecretKey},
        BrokenFile{"AddressWithSpace", "{\"privacyPolicyAddress\": \"https://zoomtown.example/a b\"}",
                   "line 1, key \"privacyPolicyAddress\"", kSecretKey},
        BrokenFile{"StoreAddressOfAPhoneStore", "{\"storeAddress\": \"market://details?id=zoomtown\"}",
                   "line 1, key \"storeAddress\"", "market://"},
        BrokenFile{"UnknownKey", WithKey("{\"rewardedVideoKey\": \"", "\",\n\"colour\": \"red\"}"),
                   "line 2, key \"colour\"", kSecretKey},
        BrokenFile{"GivenTwice", "{\"testGA\": false,\n\"testGA\": true}", "line 2, key \"testGA\"",
                   kSecretKey},
        BrokenFile{"VideoAvailableAsText", "{\"rewardedVideoAvailable\": \"none\"}",
                   "line 1, key \"rewardedVideoAvailable\"", "none"},
        BrokenFile{"VideoSecondsZero", "{\n  \"rewardedVideoSeconds\": 0\n}",
                   "line 2, key \"rewardedVideoSeconds\"", kSecretKey},
        BrokenFile{"VideoSecondsTooMany", "{\"rewardedVideoSeconds\": 61}",
                   "line 1, key \"rewardedVideoSeconds\"", kSecretKey},
        BrokenFile{"VideoSecondsFraction", "{\"rewardedVideoSeconds\": 2.5}",
                   "line 1, key \"rewardedVideoSeconds\"", kSecretKey},
        BrokenFile{"VideoSecondsAsText", "{\"rewardedVideoSeconds\": \"5\"}",
                   "line 1, key \"rewardedVideoSeconds\"", kSecretKey},
        BrokenFile{"RemoteFileEmpty", "{\"remoteVariablesFile\": \"\"}", "line 1, key \"remoteVariablesFile\"",
                   kSecretKey}),
    [](const testing::TestParamInfo<BrokenFile>& test) { return test.param.name; });

}  // namespace
