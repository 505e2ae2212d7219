// The numbers the garage and the level select write into their texts fit the
// texts' boxes at their largest: every type's price and value, the purse of a
// player who could buy the whole catalogue, the last entry's number of each
// tab and a long-played board's best score. (The texts bound to the string
// tables are checked in every language with the other fixed texts.)
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/text_raster.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/levelselect/level_select.h"
#include "game/results/game_over.h"
#include "game/run_fixture.h"
#include "persistence/save_data.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"

namespace {

class WrittenNumbers : public testing_support::RunFixture {
 protected:
  // Rasterised as the renderer does at the reference frame size, where one
  // unit of a text's own rectangle is one pixel.
  void ExpectFits(const Txt& written, const std::string& what) {
    const engine::Text& text = *written.txt;
    const auto pixels = engine::RasterizeText(
        *fonts_, text.text,
        {text.font, text.fontSize, text.bold, text.lineSpacing, text.characterSpacing, 1});
    ASSERT_TRUE(pixels) << what;
    const engine::Vec2 box = text.gameObject().rectTransform()->sizeDelta;
    EXPECT_LE(pixels->w, box.x) << what << ": " << text.text;
    EXPECT_LE(pixels->h, box.y) << what << ": " << text.text;
  }
  void Start(std::int64_t gold, std::vector<std::int32_t> owned, int bestScore) {
    SaveData record = testing_support::ReturningPlayer(3);
    record.didEnjoy = 1;
    record.gold = gold;
    record.carsOwned = std::move(owned);
    Core& core = Launch(record);
    core.saveData.levelHighScores.assign(gv::boards.size(), bestScore);
    fonts_ = std::make_unique<engine::FontLibrary>(engine_->resources());
  }

  void TearDown() override {
    fonts_.reset();  // reads the game's resources
    RunFixture::TearDown();
  }

  std::unique_ptr<engine::FontLibrary> fonts_;
};

TEST_F(WrittenNumbers, InTheGarageAtTheirLargest) {
  Start(0, {}, 0);  // the catalogue is read from the running game's resources
  const std::vector<CarData> catalogue = Cars::carTypes();
  TearDown();
  // Owned types show their value, the others their price: one run for each.
  for (const bool ownsAll : {false, true}) {
    SCOPED_TRACE(ownsAll ? "every type owned" : "none for sale owned");
    std::int64_t wholeCatalogue = 0;
    std::vector<std::int32_t> owned;
    for (const CarData& type : catalogue) {
      wholeCatalogue += type.price;
      if (ownsAll || type.price == 0) owned.push_back(type.id);
    }
    Start(wholeCatalogue, owned, 0);
    core_->ShowGameOver();
    core_->ButtonClick("garageBtn", *core_->gameOverRef->garageBtn);
    ExpectFits(*core_->garageObj->garageCash, "purse");
    for (const GarageBtn* entry : core_->garageEntries) {
      const std::string type = "type " + std::to_string(entry->savedID);
      ExpectFits(*(entry->isOwned ? entry->valueTxt : entry->price), type);
    }
    TearDown();
  }
}

TEST_F(WrittenNumbers, InTheLevelSelectAtTheirLargest) {
  constexpr int kLongPlayedBest = 99999;
  Start(0, {0, 1, 2, 3, 4}, kLongPlayedBest);
  core_->ShowGameOver();
  core_->ButtonClick("levelSelectBtn", *core_->gameOverRef->levelSelectBtn);
  const LevelSelect& select = *core_->levelSelect;
  ASSERT_FALSE(select.regularEntries.empty());
  ASSERT_FALSE(select.exclusiveEntries.empty());
  for (const LevelSelectEntry* last : {select.regularEntries.back(), select.exclusiveEntries.back()})
    ExpectFits(*last->levelNumber, "number of entry " + last->levelNumber->text());
  const LevelSelectEntry& scored = *select.regularEntries.back();
  ASSERT_TRUE(scored.HighScore->active());
  ExpectFits(*scored.HighScoreAmt, "best score");
}

}  // namespace
