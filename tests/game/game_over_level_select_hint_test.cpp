// The game-over screen tells what its level-select button leads to: on every
// game-over screen, before and after the cash is introduced, in the player's
// language, and clear of the screen's buttons so it hides none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/result_fixture.h"
#include "game/results/game_over.h"
#include "game/scene/game_over_screen.h"
#include "game/set_language.h"
#include "localization/languages.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"

namespace {

using testing_support::Shown;

class LevelSelectHint : public testing_support::ResultFixture {
 protected:
  const Txt& Hint() const { return *core_->gameOverRef->levelSelectTutorialTxt; }
};

TEST_F(LevelSelectHint, ShowsWithTheButtonInEveryLanguage) {
  const struct {
    const char* name;
    int level;  // the first two levels come before the cash
  } moments[] = {{"BeforeTheCash", 0}, {"WithTheCash", 3}};
  for (const auto& moment : moments) {
    SCOPED_TRACE(moment.name);
    Core& core = Launch(testing_support::ReturningPlayer(moment.level));
    core.ShowGameOver();
    ASSERT_TRUE(Shown(core.gameOverRef->levelSelectBtn));
    EXPECT_TRUE(Shown(&Hint()));
    for (const auto& language : localization::kLanguages) {
      game::SetLanguage(std::string(language.code));
      EXPECT_EQ(Hint().text(), Localized("levelSelectAndInfiniteMode")) << language.code;
    }
    TearDown();
  }
}

// Rectangles in the screen's units.
struct Box {
  engine::Vec2 low, high;
  bool Overlaps(const Box& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
};

Box BoxOf(const engine::GameObject& object) {
  const engine::RectTransform& rect = *object.rectTransform();
  const engine::Affine2 world = object.transform().WorldMatrix();
  const engine::Vec2 a = world.Apply(rect.rectMin()), b = world.Apply(rect.rectMax());
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

TEST_F(LevelSelectHint, LiesOnTheScreenClearOfItsButtons) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.ShowGameOver();
  const Box hint = BoxOf(Hint().gameObject());
  const Box screen = BoxOf(*core.gameOver);
  EXPECT_GE(hint.low.x, screen.low.x);
  EXPECT_GE(hint.low.y, screen.low.y);
  EXPECT_LE(hint.high.x, screen.high.x);
  EXPECT_LE(hint.high.y, screen.high.y);
  for (const std::string_view button :
       {game_over_screen::kLevelSelectBtn, game_over_screen::kGarageBtn, game_over_screen::kRetryBtn}) {
    const engine::GameObject& shown = *core.gameOver->Find(button)->GetComponent<BaseButton>()->imgContainer;
    EXPECT_FALSE(hint.Overlaps(BoxOf(shown))) << button;
  }
}

}  // namespace
