// The result screens as the player sees them: the texts they bind themselves
// fit their boxes in every language, and each screen is pictured open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/backend/backend.h"
#include "engine/render/fonts.h"
#include "engine/render/text_raster.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/result_fixture.h"
#include "game/set_language.h"
#include "localization/languages.h"
#include "state/gv.h"
#include "support/temp_folder.h"
#include "ui/display/txt.h"

namespace {

class ResultPictures : public testing_support::ResultFixture {};

// The quadruple offer's label and the badge's "cars" are bound by the screens,
// after the fixed texts were checked.
TEST_F(ResultPictures, TheTextsTheScreensBindThemselvesFitInEveryLanguage) {
  // This record, with the video ready, brings up both labels in question: a passedReward of 5
  // leads to the quadruple offer, and CheckCarState puts "cars" on the badge. The two assertions
  // below stop the test if either label is in another state, since the loop would then measure the
  // wrong text.
  SaveData record = testing_support::ReturningPlayer(3);
  record.passedReward = 5;
  record.tollsOnboarding = 2;
  Core& core = Launch(record);
  heard_.video = true;
  gv::cashCollectedThisLevel = 10;
  core.completePopup->Display(true);
  ASSERT_TRUE(gv::megaCollectActive);
  core.gameOverRef->CheckCarState();
  ASSERT_EQ(core.gameOverRef->newTxt->text(), Localized("cars"));
  engine::FontLibrary fonts(engine_->resources());
  for (const auto& language : localization::kLanguages) {
    // The language changes while both screens keep their state, so the labels have to be bound
    // anew by the switch itself. Text and font settings are read after it, inside the inner loop.
    game::SetLanguage(std::string(language.code));
    for (const Txt* bound : {core.completePopup->x2Txt, core.gameOverRef->newTxt}) {
      const engine::Text& text = *bound->txt;
      // Each label is drawn with its own font, size, weight and spacing, and the resulting pixel
      // size is held against the label's box. A text that grows in translation fails here by width
      // or by height.
      const auto pixels = engine::RasterizeText(
          fonts, text.text,
          {text.font, text.fontSize, text.bold, text.lineSpacing, text.characterSpacing, 1});
      // An assertion and not an expectation, because the size is read through this result in the
      // lines below.
      ASSERT_TRUE(pixels) << language.code;
      const engine::Vec2 box = text.gameObject().rectTransform()->sizeDelta;
      EXPECT_LE(pixels->w, box.x) << language.code << ": " << text.text;
      EXPECT_LE(pixels->h, box.y) << language.code << ": " << text.text;
    }
  }
}

// One moment of one screen: the record it starts from, what opens it and how
// long after that it is pictured.
struct Moment {
  // Serves as the test's name and as part of the picture's file name, so it must be unique and
  // hold only letters, digits and underscores, as GoogleTest demands of parameter names.
  const char* name;
  int level;
  const char* language;
  // Changes the record before the launch, on top of the settings shared by all moments.
  std::function<void(SaveData&)> record;
  // Runs on the launched game. It also gets the listener, so that a moment can declare a video
  // ready before it opens the panel.
  std::function<void(Core&, testing_support::HeardResults&)> open;
  double seconds;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

// The cash is set before Display, so the panel opens with this amount.
void Collect(Core& core, int cash, bool didWin) {
  gv::cashCollectedThisLevel = cash;
  core.completePopup->Display(didWin);
}

// Both globals are set before the screen opens: 30 with doubled true gives the jackpot picture,
// and the same 30 without it the new car.
void GameOverAfter(Core& core, int cash, bool doubled) {
  gv::cashCollectedThisLevel = cash;
  gv::didCollectDouble = doubled;
  core.ShowGameOver();
}

// A player past the introductions, with the cash popup already shown and some gold in hand.
// Moments that picture an introduction or a hint use their own record instead.
void Regular(SaveData& record) {
  record.hasShownTolls = true;
  record.tollsOnboarding = 2;
  record.gold = 245;
}

// The waits differ because each screen is caught at its own point: 0.5 seconds are given to the
// tolls popup, which has popped in by 0.35, and 2.5 to the game over with the new car.
const Moment kMoments[] = {
    {"complete_won", 4, "eng", Regular,
     [](Core& core, auto& heard) {
       heard.video = true;
       Collect(core, 86, true);
     },
     2.2},
    {"complete_quadruple_after_a_crash", 4, "eng", [](SaveData& record) { record.passedReward = 5; },
     [](Core& core, auto& heard) {
       heard.video = true;
       Collect(core, 37, false);
     },
     1.5},
    {"complete_single_de", 4, "de", Regular, [](Core& core, auto&) { Collect(core, 9, true); }, 2.2},
    {"complete_won_ja", 4, "ja", Regular,
     [](Core& core, auto& heard) {
       heard.video = true;
       Collect(core, 120, true);
     },
     2.2},
    {"level_one_complete", 0, "eng", [](SaveData&) {}, [](Core& core, auto&) { core.LevelCompleted(); }, 0.6},
    {"tolls", 1, "eng", [](SaveData&) {}, [](Core& core, auto&) { core.tollsPopup->Display(); }, 0.5},
    {"tolls_ru", 1, "ru", [](SaveData&) {}, [](Core& core, auto&) { core.tollsPopup->Display(); }, 0.5},
    {"game_over_before_cash", 1, "eng", [](SaveData&) {},
     [](Core& core, auto&) { GameOverAfter(core, 0, false); }, 1.2},
    {"game_over_garage_hint", 1, "eng", [](SaveData& record) { record.hasShownTolls = true; },
     [](Core& core, auto&) { GameOverAfter(core, 4, false); }, 1.7},
    {"game_over_jackpot", 4, "eng", Regular, [](Core& core, auto&) { GameOverAfter(core, 30, true); }, 0.9},
    {"game_over_new_car", 4, "fr", Regular, [](Core& core, auto&) { GameOverAfter(core, 30, false); }, 2.5},
};

class ResultScreenPicture : public ResultPictures, public ::testing::WithParamInterface<Moment> {};

// The pictures go to ZOOMTOWN_SCREENSHOTS when it is set, else a temporary folder.
TEST_P(ResultScreenPicture, IsPictured) {
  const Moment& moment = GetParam();
  const testing_support::TempFolder scratch;
  const char* wanted = std::getenv("ZOOMTOWN_SCREENSHOTS");
  const std::filesystem::path folder = wanted ? wanted : scratch.path();
  SaveData record = testing_support::ReturningPlayer(moment.level, 2);
  // The enjoying question counts as answered with yes, so it does not come up over the game-over
  // pictures. The rate prompt stays away too, as a launch needs two counted game-over screens
  // before it asks.
  record.didEnjoy = 1;
  // The language comes in with the record, so the game starts in it and no switch is needed later.
  record.activeLanguage = moment.language;
  // Runs after the shared settings, so a moment can override them, and before the launch that
  // takes the record over.
  moment.record(record);
  Core& core = Launch(record);
  Seconds(1);  // the board's traffic under way
  moment.open(core, heard_);
  Seconds(moment.seconds);
  // The backend is created only once the moment is reached and draws the scene a single time, as
  // it stands after the wait.
  const auto backend = engine::MakeHeadlessBackend(engine_->resources());
  backend->Render(engine_->scene());
  const auto png = folder / ("result_" + std::string(moment.name) + ".png");
  ASSERT_TRUE(backend->SaveScreenshot(png));
  // Only an empty file fails here; the picture is not compared with an earlier one, so judging its
  // look is left to whoever opens it.
  EXPECT_GT(std::filesystem::file_size(png), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultScreenPicture, ::testing::ValuesIn(kMoments),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
