#pragma once
// A returning player's game with the result screens listening to the test
// instead of the controller: the test says whether a video is ready and
// whether the enjoying prompt is up, and reads back what the screens told.
#include <string>
#include <utility>
#include <vector>

#include "game/results/result_screens.h"
#include "game/run_fixture.h"
#include "localization/localizer.h"

namespace testing_support {

class HeardResults : public ResultListener {
 public:
  bool video = false;
  bool prompt = false;
  std::vector<std::pair<int, int>> completions;  // level and cash of each
  std::vector<int> payouts;                      // the jackpot of each

  bool CollectVideoAvailable() const override { return video; }
  bool EnjoyingPromptShown() const override { return prompt; }
  void LevelCompleteShown(int level, int cash) override { completions.emplace_back(level, cash); }
  void CashPaid(int jackpot) override { payouts.push_back(jackpot); }
};

class ResultFixture : public RunFixture {
 protected:
  Core& Launch(const SaveData& record) {
    Core& core = RunFixture::Launch(record);
    core.completePopup->listener = &heard_;
    core.levelOneComplete->listener = &heard_;
    core.gameOverRef->listener = &heard_;
    return core;
  }

  // The current language's text for a key, with its number in place.
  static std::string Localized(const std::string& key, const std::string& number = "") {
    std::string text = Localizer::GetString(key);
    if (const auto at = text.find("{number}"); at != std::string::npos && !number.empty())
      text.replace(at, std::string("{number}").size(), number);
    return text;
  }

  HeardResults heard_;
};

}  // namespace testing_support
