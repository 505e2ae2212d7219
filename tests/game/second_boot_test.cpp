// A second launch in the same process, booted while the first game is still
// alive, starts from nothing the first one left in process-wide state.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/engine.h"
#include "engine/resources/sprite_shape.h"
#include "engine/resources/sprite_size.h"
#include "game/core/core.h"
#include "game/consent/toggle_controller.h"
#include "game/dvr.h"
#include "game/new_game.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_variables.h"
#include "progression/cars.h"
#include "services/is.h"
#include "state/gv.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "support/text_file.h"
#include "ui/display/button_controller.h"

namespace {

using testing_support::WriteText;

// The first game, running, and the save folder both launches use.
struct FirstGame {
  // Both members are references, so a FirstGame is good for as long as the first engine and the
  // test's save folder live; the test body keeps both until its end.
  Core& core;
  const std::filesystem::path& data;
};

// The two functions form a pair: after leave, seen has to be true on the first game, or the case
// would prove nothing about the second. The same question is then put to the second engine, still
// with the first game as its argument, so that addresses can be compared.
struct Leftover {
  const char* name;
  // Done by or to the first game.
  void (*leave)(const FirstGame& first);
  // Whether a game on this engine would still meet it.
  bool (*seen)(engine::Engine& engine, const FirstGame& first);
};

void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }

// What the second game meets of a sprite once its file has changed.
constexpr const char* kChangedSprite = "car_0";
// Must match the width and height written into the replacement drawing below and differ from the
// size of the original car_0; otherwise the first game would not count as meeting the leftover.
const engine::Vec2 kChangedSpriteSize{7, 5};

// Rows with an empty leave rely on what starting a game has already done, such as registering its
// controller. A failed ASSERT inside a leave returns from that function alone, and the test body
// goes on to ask seen.
const Leftover kLeftovers[] = {
    {"TheJapaneseTableAndItsBoundTexts", [](const FirstGame&) { ASSERT_TRUE(Localizer::ParseXML("ja")); },
     [](engine::Engine&, const FirstGame&) {
       // Either one left filled is a leftover: clearing the table alone would still keep texts
       // bound by the first game.
       return !Localizer::KeyData().empty() || !Localizer::TextReferences().empty();
     }},
    {"TheControllerInTheGlobals", [](const FirstGame&) {},
     [](engine::Engine&, const FirstGame&) { return gv::core != nullptr; }},
    {"TheControllerButtonsReportTo", [](const FirstGame&) {},
     [](engine::Engine&, const FirstGame&) { return ButtonController::registered != nullptr; }},
    {"TheRecordTheFirstGameBound", [](const FirstGame&) {},
     [](engine::Engine&, const FirstGame& first) { return &pd::saveData() == &first.core.saveData; }},
    {"TheRecordPdKeepsWithoutAController",
     [](const FirstGame&) {
       // Unbinding comes first, as otherwise the gold would be written into the first game's own
       // record. 4321 merely has to differ from the gold of a default record.
       pd::Bind(nullptr);
       pd::saveData().gold = 4321;
     },
     [](engine::Engine&, const FirstGame&) { return pd::saveData().gold != SaveData{}.gold; }},
    {"RemoteTuningOfAnotherFile",
     [](const FirstGame& first) {
       // The first game now reads 0, so 0 != 1 counts as seen, and the second has to answer 1. The
       // file stays in the save folder that both launches share, so that answer must come from the
       // second launch turning away from this file.
       WriteText(first.data / "remote.json", R"({"I_LEVEL_ONE_CLOSE": 0})");
       platform::remote_variables::UseFile(first.data / "remote.json");
       DVR::Reset();
     },
     [](engine::Engine&, const FirstGame&) { return DVR::LEVEL_ONE_CLOSE() != 1; }},
    {"AnalyticsEvents",
     [](const FirstGame&) {
       platform::analytics().Initialize();
       platform::analytics().DesignEvent("first game");
     },
     [](engine::Engine&, const FirstGame&) {
       // Checks the flag as well as the list, since an emptied list on a service still initialised
       // would also be a leftover.
       return platform::analytics().initialized() || !platform::analytics().sent().empty();
     }},
    {"AdvertisingConsent", [](const FirstGame&) { platform::advertising().SetConsent(false); },
     [](engine::Engine&, const FirstGame&) { return !platform::advertising().consent(); }},
    {"TheRewardedVideoKeyOfAnotherSetting", [](const FirstGame&) { IS::APP_KEY = "9f8e7d6c"; },
     [](engine::Engine&, const FirstGame&) { return IS::APP_KEY != platform::Settings{}.rewardedVideoKey; }},
    {"ARewardedVideoOnShow", [](const FirstGame& first) { first.core.ISRef->ShowReward(); },
     [](engine::Engine&, const FirstGame&) { return platform::advertising().videoShowing(); }},
    {"TheSizeOfASpriteWhoseFileChanged",
     [](const FirstGame& first) {
       const engine::Resources& resources = first.core.engine().resources();
       // Reading the size before the file changes is what leaves the old one in memory. Without
       // this call the first game would meet the new drawing, and the case would stop at its own
       // precondition.
       engine::SpritePixelSize(resources, kChangedSprite);
       WriteText(resources.Path(kChangedSprite),
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5"/>)");
     },
     [](engine::Engine& engine, const FirstGame&) {
       // Different from 7 by 5 means the old size is still served, which is expected of the first
       // game and wrong for the second.
       return engine::SpritePixelSize(engine.resources(), kChangedSprite) != kChangedSpriteSize;
     }},
    {"TheShapeOfASpriteWhoseFileChanged",
     [](const FirstGame& first) {
       const engine::Resources& resources = first.core.engine().resources();
       // As with the size, the old outline has to be read before its file, car_0_shape, is
       // replaced.
       engine::CachedSpritePhysicsShape(resources, kChangedSprite);
       WriteText(resources.Path(std::string(kChangedSprite) + "_shape"), R"({"paths": [[[0, 0], [4, 0], [4, 2]]]})");
     },
     [](engine::Engine& engine, const FirstGame&) {
       // The replacement holds one path of three points, so another count of paths, or of points
       // in the first, means the old shape.
       const auto& shape = engine::CachedSpritePhysicsShape(engine.resources(), kChangedSprite);
       return shape.size() != 1 || shape.front().size() != 3;
     }},
    {"AnAgreementToggleHalfwayThroughItsSlide", [](const FirstGame&) { ToggleController::t = 0.5f; },
     [](engine::Engine&, const FirstGame&) { return ToggleController::t != 0; }},
    {"TheCatalogueOfAnotherFile",
     [](const FirstGame& first) {
       // Asking for a price loads the original catalogue, where car 5 costs 10, before the file is
       // replaced by one that says 77. The first game goes on answering 10, and a second that
       // reads afresh answers 77.
       ASSERT_EQ(Cars::GetPrice(5), 10);
       WriteText(first.core.engine().resources().Path("carTypes"),
                 R"({"carTypes": [{"id": 0, "price": 0, "value": 1}, {"id": 1, "price": 0, "value": 1},
                    {"id": 2, "price": 0, "value": 1}, {"id": 3, "price": 0, "value": 1},
                    {"id": 4, "price": 0, "value": 1}, {"id": 5, "price": 77, "value": 2}]})");
     },
     [](engine::Engine&, const FirstGame&) { return Cars::GetPrice(5) != 77; }},
};

class SecondBoot : public testing::TestWithParam<Leftover> {
 protected:
  // The cases overwrite drawings and the catalogue, so each test works on its own full copy of the
  // assets. Without the recursive option the subfolders would be left out.
  SecondBoot() {
    std::filesystem::copy(engine::Resources::DefaultRoot(), assets_.path(),
                          std::filesystem::copy_options::recursive);
  }
  // The next test starts as a fresh process would, whatever this one left.
  void TearDown() override { ResetForNewGame(); }

  // The engines are locals of the test body and go first, then TearDown resets the process-wide
  // state, and these folders go last, so a live game does not lose its files.
  testing_support::TempFolder assets_;
  testing_support::TempFolder data_;
};

TEST_P(SecondBoot, MeetsNothingTheFirstGameLeft) {
  const Leftover& leftover = GetParam();
  const auto first = testing_support::LaunchGame(data_.path(), {.assets = assets_.path()});
  Core* core = testing_support::StepUntilTheGameStarts(*first);
  ASSERT_NE(core, nullptr) << "the first game never started";
  const FirstGame game{*core, data_.path()};
  leftover.leave(game);
  // Guards against an empty success: if leave had no effect, the check on the second game would
  // pass for the wrong reason.
  ASSERT_TRUE(leftover.seen(*first, game)) << "the first game does not meet it either";

  // Launched but not stepped to its start, so the second game's own controller has not yet filled
  // the globals that several rows expect to be null.
  const auto second = testing_support::LaunchGame(data_.path(), {.assets = assets_.path()});
  EXPECT_FALSE(leftover.seen(*second, game));
}

INSTANTIATE_TEST_SUITE_P(Leftovers, SecondBoot, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
