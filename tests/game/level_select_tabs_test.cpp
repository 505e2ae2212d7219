// The level select's tabs and scroll positions: a close always leaves the
// regular tab shown with both tabs back at their start, whatever was scrolled
// or shown, and takes the play overlay and regular play back.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"
#include "game/core/core.h"
#include "game/levelselect/level_select.h"
#include "game/results/game_over.h"
#include "game/run_fixture.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/util/util.h"

namespace {

using testing_support::Shown;

// The tests work the level select through the core's button and key handlers, then read the scroll
// contents, tab colours and button areas. A table of closes scrolls both tabs, leaves by the back
// button or Escape, and checks what a new drag and a new opening find. The other tests cover
// switching tabs, presses near the edges of buttons, and the full scroll distance. Each one opens
// the screen from the game-over button first.
struct CloseCase {
  const char* name;
  std::vector<const char*> presses;  // before the close
  float regularDrag;                 // the contents dragged up by this much
  float exclusiveDrag;
  bool byEscape;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class LevelSelectClose : public testing_support::RunFixture,
                         public ::testing::WithParamInterface<CloseCase> {};

TEST_P(LevelSelectClose, LeavesTheRegularTabAtItsStart) {
  const CloseCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(3));
  BaseButton& open = *core.gameOverRef->levelSelectBtn;
  core.ButtonClick("levelSelectBtn", open);
  LevelSelect& select = *core.levelSelect;
  // ButtonClick goes by the name it is given, so the same button can accompany each of these
  // presses.
  for (const char* press : c.presses) core.ButtonClick(press, open);
  const auto scroll = [](BaseObj* view) { return view->gameObject().GetComponent<engine::ScrollView>(); };
  // Both views are scrolled whichever tab is shown, so the close has to reset the hidden one as
  // well.
  scroll(select.Scroller)->ScrollBy({0, c.regularDrag});
  scroll(select.ScrollerExclusive)->ScrollBy({0, c.exclusiveDrag});
  // Set by hand so that the −1 expected after the close can't simply be the value from the launch.
  gv::levelSelectActive = 7;  // whatever a replay left
  // Both ways out have to end in the same state, so the checks below don't ask which was taken.
  if (c.byEscape) core.KeyPressed(engine::Key::Escape);
  else core.ButtonClick("levelSelectBack", open);

  EXPECT_FALSE(Shown(core.LevelSelectScreen));
  EXPECT_TRUE(Shown(core.MaxOverlay));
  EXPECT_EQ(gv::levelSelectActive, -1);
  EXPECT_DOUBLE_EQ(select.ScrollerContents->y(), LevelSelect::kContentsTop);
  EXPECT_DOUBLE_EQ(select.ScrollerContentsExclusive->y(), LevelSelect::kContentsTop);
  // The next drag starts from the top (a short one: eight exclusive boards scroll only a little).
  constexpr float kNextDrag = 0.25f;
  // Contents back at the top are not enough if the scroll view still remembers its old offset.
  // After a drag of 3, a stale offset would put the contents at 3.25 from the top and not at 0.25.
  for (BaseObj* view : {select.Scroller, select.ScrollerExclusive}) scroll(view)->ScrollBy({0, kNextDrag});
  EXPECT_NEAR(select.ScrollerContents->y(), LevelSelect::kContentsTop + kNextDrag, 1e-5);
  EXPECT_NEAR(select.ScrollerContentsExclusive->y(), LevelSelect::kContentsTop + kNextDrag, 1e-5);
  // Opening again shows which tab the close left chosen, which can't be seen while the whole
  // screen is hidden.
  core.ButtonClick("levelSelectBtn", open);
  EXPECT_TRUE(Shown(select.Scroller));
  EXPECT_FALSE(Shown(select.ScrollerExclusive));
}

// The last case ends on the exclusive tab after passing through the regular one, so its close has
// to switch tabs as well as rewind them.
INSTANTIATE_TEST_SUITE_P(
    Closes, LevelSelectClose,
    ::testing::Values(
        CloseCase{"Untouched", {}, 0, 0, false}, CloseCase{"ScrolledOnTheRegularTab", {}, 4, 0, false},
        CloseCase{"OnTheExclusiveTabScrolled", {"viewExclusive"}, 1.5f, 0.3f, false},
        CloseCase{
            "BackAndForthThenEscape", {"viewExclusive", "viewRegular", "viewExclusive"}, 3, 0.5f, true}),
    [](const auto& test) { return std::string(test.param.name); });

using LevelSelectTabs = testing_support::RunFixture;

TEST_F(LevelSelectTabs, ShowOneScrollViewAndTintTheChosenTab) {
  // The exclusive tab comes first because the screen opens on the regular one; pressing regular
  // first would pass even if the press did nothing.
  const struct {
    const char* press;
    bool regularShown;
  } cases[] = {{"viewExclusive", false}, {"viewRegular", true}};
  Core& core = Launch(testing_support::ReturningPlayer(3));
  BaseButton& open = *core.gameOverRef->levelSelectBtn;
  core.ButtonClick("levelSelectBtn", open);
  const LevelSelect& select = *core.levelSelect;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.press);
    core.ButtonClick(c.press, open);
    EXPECT_EQ(Shown(select.Scroller), c.regularShown);
    EXPECT_EQ(Shown(select.ScrollerExclusive), !c.regularShown);
    // Both faces are checked after each press, so the tab that loses the choice has to change
    // colour too.
    const engine::Color shownFace = Util::GetColor("116067", 1), hiddenFace = Util::GetColor("0A484D", 1);
    EXPECT_EQ(select.regularLevelBkgdActive->_img->color, c.regularShown ? shownFace : hiddenFace);
    EXPECT_EQ(select.exclusiveLevelBkgdActive->_img->color, c.regularShown ? hiddenFace : shownFace);
  }
}

// Near each corner of a tab and of an entry a press still reaches its button,
// not only over a part of it in the middle.
TEST_F(LevelSelectTabs, AndTheirEntriesAnswerAPressAnywhereOnThem) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.ButtonClick("levelSelectBtn", *core.gameOverRef->levelSelectBtn);
  engine_->Step({});
  const LevelSelect& select = *core.levelSelect;
  const struct {
    const char* name;
    const BaseButton* button;
  } buttons[] = {{"regular tab", core.LevelSelectScreen->Find("regularTab")->GetComponent<BaseButton>()},
                 {"exclusive tab", core.LevelSelectScreen->Find("exclusiveTab")->GetComponent<BaseButton>()},
                 {"first entry", select.regularEntries.at(0)->hit},
                 {"fourth entry", select.regularEntries.at(3)->hit}};
  // Points at 0.45 of the size lie nine tenths of the way from the centre to the edge, just inside
  // the button.
  constexpr float kNearTheEdge = 0.45f;  // of the size, from the centre
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    ASSERT_NE(b.button, nullptr);
    const engine::Vec2 size = b.button->gameObject().rectTransform()->size();
    const engine::Affine2 world = b.button->gameObject().transform().WorldMatrix();
    // Each corner is scaled in the button's own space and then carried into the world, so parent
    // offsets and scales count. A button of size 2 by 1 is tried at (−0.9, 0.45) for the corner
    // {-1, 1}.
    for (const engine::Vec2 corner : {engine::Vec2{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
      const engine::Vec2 at =
          world.Apply({corner.x * kNearTheEdge * size.x, corner.y * kNearTheEdge * size.y});
      // The lookup covers the whole scene, so a neighbour or an overlay that takes the press shows
      // up as a different object. Finding no handler gives null, which fails the comparison and is
      // reported as "nothing".
      const engine::PointerHandler* reached = engine_->pointer().HandlerAt(engine_->scene(), at);
      EXPECT_EQ(reached ? &reached->gameObject() : nullptr, &b.button->gameObject())
          << corner.x << ", " << corner.y << " reached "
          << (reached ? reached->gameObject().name() : "nothing");
    }
  }
}

// Rows are 2 units apart; a drag as far as it goes brings the last one in.
TEST_F(LevelSelectTabs, ScrollDownToTheirLastRow) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.ButtonClick("levelSelectBtn", *core.gameOverRef->levelSelectBtn);
  const LevelSelect& select = *core.levelSelect;
  const struct {
    const char* tab;
    BaseObj* view;
    std::size_t entries;
  } tabs[] = {{"regular", select.Scroller, select.regularEntries.size()},
              {"exclusive", select.ScrollerExclusive, select.exclusiveEntries.size()}};
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.tab);
    // Two entries share a row and an odd last one still needs its own, hence the rounding up: 8
    // entries make 4 rows and 8 units, and so do 7.
    const double rowsHeight = 2.0 * static_cast<double>((tab.entries + 1) / 2);
    const double viewHeight = tab.view->trans()->size().y;
    // With rows that fit the view there would be no distance to scroll, and the expected value
    // below would be zero or negative.
    ASSERT_GT(rowsHeight, viewHeight) << "too few boards to scroll";
    engine::ScrollView& scroll = *tab.view->gameObject().GetComponent<engine::ScrollView>();
    // ScrollBy returns the distance really moved, so asking for far more than there is measures
    // the room left. Rows 8 units high in a view of 7 would give 1.
    EXPECT_NEAR(scroll.ScrollBy({0, 100}).y, rowsHeight - viewHeight, 1e-4);
  }
}

}  // namespace
