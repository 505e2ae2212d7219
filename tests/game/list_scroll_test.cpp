// The wheel and the list keys on the garage grid and the level select's tabs:
// a notch or an arrow goes a row, a page key a view less a row, Home and End
// to the ends, never past the limits the drag keeps; only the list on top
// moves, and not during the garage's guide.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/keys.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/garage/garage_scroll.h"
#include "game/levelselect/level_select.h"
#include "game/results/game_over.h"
#include "game/run_fixture.h"
#include "game/scene/garage_screen.h"
#include "localization/language_popup.h"
#include "persistence/save_data.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"

namespace {

using engine::Key;

enum class List { Garage, Regular, Exclusive };
// Where an expected position is counted from.
enum class From { Opened, Top, Bottom };

struct ScrollCase {
  const char* name;
  List list;
  std::vector<Key> keys;     // pressed first, in one frame
  std::vector<float> turns;  // then the wheel, in the same frame
  From from;
  float rows;   // then this many rows down the list
  float pages;  // and this many pages
};

void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

// Over the game-over screen, with no question asked over it.
class ListFixture : public testing_support::RunFixture {
 protected:
  void Open(List list, int onboarding = Garage::kGuideDone) {
    SaveData record = testing_support::ReturningPlayer(3);
    record.didEnjoy = 1;
    record.tollsOnboarding = onboarding;
    Core& core = Launch(record);
    core.ShowGameOver();
    BaseButton& button = *core.gameOverRef->levelSelectBtn;
    if (list == List::Garage) core.ButtonClick("garageBtn", *core.gameOverRef->garageBtn);
    else core.ButtonClick("levelSelectBtn", button);
    if (list == List::Exclusive) core.ButtonClick("viewExclusive", button);
    list_ = list;
    opened_ = At();
  }

  BaseObj& Contents() const {
    switch (list_) {
      case List::Garage: return *core_->garageObj->scrollerContents;
      case List::Regular: return *core_->levelSelect->ScrollerContents;
      case List::Exclusive: return *core_->levelSelect->ScrollerContentsExclusive;
    }
    return *core_->garageObj->scrollerContents;
  }
  BaseObj& View() const {
    switch (list_) {
      case List::Garage: return *core_->garageObj->scroller->gameObject().GetComponent<BaseObj>();
      case List::Regular: return *core_->levelSelect->Scroller;
      case List::Exclusive: return *core_->levelSelect->ScrollerExclusive;
    }
    return *core_->levelSelect->Scroller;
  }
  double At() const { return Contents().y(); }
  double Row() const { return list_ == List::Garage ? garage_screen::kRowStep : LevelSelect::kRowSpacing; }
  double Page() const { return View().trans()->size().y - Row(); }
  // The limits of the drag: the garage keeps its own, a tab's contents go until their last row is in view.
  double Top() const {
    return list_ == List::Garage ? core_->garageObj->scroller->lowest : LevelSelect::kContentsTop;
  }
  double Bottom() const {
    if (list_ == List::Garage) return core_->garageObj->scroller->highest;
    return LevelSelect::kContentsTop + Contents().trans()->size().y - View().trans()->size().y;
  }
  double Expected(From from, float rows, float pages) const {
    const double start = from == From::Opened ? opened_ : from == From::Top ? Top() : Bottom();
    return start + rows * Row() + pages * Page();
  }

  List list_ = List::Garage;
  double opened_ = 0;
};

// Opened, the garage shows its top row a little below its limit; a tab is at its top.
const ScrollCase kScrolls[] = {
    {"GarageDownGoesARow", List::Garage, {Key::Down}, {}, From::Opened, 1, 0},
    {"GarageDownDownUp", List::Garage, {Key::Down, Key::Down, Key::Up}, {}, From::Opened, 1, 0},
    {"GaragePageDownGoesAViewLessARow", List::Garage, {Key::PageDown}, {}, From::Opened, 0, 1},
    {"GaragePgDnPgDnPgUp", List::Garage, {Key::PageDown, Key::PageDown, Key::PageUp}, {}, From::Opened, 0, 1},
    {"GarageUpStopsAtTheTop", List::Garage, {Key::Up}, {}, From::Top, 0, 0},
    {"GaragePageUpStopsAtTheTop", List::Garage, {Key::Down, Key::PageUp}, {}, From::Top, 0, 0},
    {"GarageHome", List::Garage, {Key::Down, Key::Down, Key::Home}, {}, From::Top, 0, 0},
    {"GarageEnd", List::Garage, {Key::End}, {}, From::Bottom, 0, 0},
    {"GarageEndThenUp", List::Garage, {Key::End, Key::Up}, {}, From::Bottom, -1, 0},
    {"GarageDownStopsAtBottom", List::Garage, {Key::End, Key::Down, Key::PageDown}, {}, From::Bottom, 0, 0},
    {"GarageWheelTowardsThePlayerGoesDown", List::Garage, {}, {-1}, From::Opened, 1, 0},
    {"GarageWheelInFractions", List::Garage, {}, {-0.5f, -2}, From::Opened, 2.5f, 0},
    {"GarageWheelAwayStopsAtTheTop", List::Garage, {}, {1}, From::Top, 0, 0},
    {"GarageWheelFarDownStopsAtTheBottom", List::Garage, {}, {-100}, From::Bottom, 0, 0},
    {"GarageEndThenWheelUp", List::Garage, {Key::End}, {2}, From::Bottom, -2, 0},
    {"RegularDown", List::Regular, {Key::Down}, {}, From::Top, 1, 0},
    {"RegularPageDownThenUp", List::Regular, {Key::PageDown, Key::Up}, {}, From::Top, -1, 1},
    {"RegularUpStaysAtTheTop", List::Regular, {Key::Up, Key::PageUp}, {}, From::Top, 0, 0},
    {"RegularEnd", List::Regular, {Key::End}, {}, From::Bottom, 0, 0},
    {"RegularEndThenPageUp", List::Regular, {Key::End, Key::PageUp}, {}, From::Bottom, 0, -1},
    {"RegularEndThenHome", List::Regular, {Key::End, Key::Home}, {}, From::Top, 0, 0},
    {"RegularWheelDown", List::Regular, {}, {-3}, From::Top, 3, 0},
    {"RegularWheelFarDownStopsAtTheBottom", List::Regular, {}, {-1000}, From::Bottom, 0, 0},
    {"RegularWheelUpStaysAtTheTop", List::Regular, {}, {1}, From::Top, 0, 0},
    // Eight boards: the tab scrolls less than a row.
    {"ExclusiveDownStopsAtTheBottom", List::Exclusive, {Key::Down}, {}, From::Bottom, 0, 0},
    {"ExclusiveEndThenUp", List::Exclusive, {Key::End, Key::Up}, {}, From::Top, 0, 0},
    {"ExclusiveHomeThenWheelDown", List::Exclusive, {Key::Home}, {-1}, From::Bottom, 0, 0},
    {"ExclusiveWheelUpStaysAtTheTop", List::Exclusive, {}, {1}, From::Top, 0, 0},
};

class ListScrolls : public ListFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ListScrolls, ByRowsAndPagesWithinTheDragsLimits) {
  const ScrollCase& c = GetParam();
  Open(c.list);
  ASSERT_GT(Bottom(), Top());
  engine_->Step({}, c.keys, c.turns);
  EXPECT_NEAR(At(), Expected(c.from, c.rows, c.pages), 1e-4);
  EXPECT_GE(At(), Top() - 1e-4);
  EXPECT_LE(At(), Bottom() + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListScrolls, ::testing::ValuesIn(kScrolls),
                         [](const auto& test) { return std::string(test.param.name); });

class ListScrollsNot : public ListFixture {};

TEST_F(ListScrollsNot, DuringTheGaragesGuide) {
  Open(List::Garage, Garage::kNeverOpened);
  engine_->Step({}, {Key::Down, Key::End, Key::PageDown}, {-3});
  EXPECT_DOUBLE_EQ(At(), opened_);
}

TEST_F(ListScrollsNot, UnderAPopupOnTop) {
  Open(List::Garage);
  core_->languagePopup->Open();
  engine_->Step({}, {Key::Down, Key::End}, {-3});
  EXPECT_DOUBLE_EQ(At(), opened_);
}

TEST_F(ListScrollsNot, OnTheHiddenTab) {
  Open(List::Exclusive);
  list_ = List::Regular;
  const double regular = At();
  engine_->Step({}, {Key::End}, {});
  EXPECT_DOUBLE_EQ(At(), regular);
}

// A step ends the drag's glide, so the list stays where the key put it.
TEST_F(ListScrollsNot, OnAfterAKeyEndsAGlide) {
  Open(List::Garage);
  for (int frame = 0; frame < 5; ++frame) {
    core_->garageObj->scroller->OnDrag({0, 0.3f});
    engine_->Step({});
  }
  const double dragged = At();
  ASSERT_GT(dragged - Row(), Top());
  engine_->Step({}, {Key::Up});
  Seconds(0.5);
  EXPECT_NEAR(At(), dragged - Row(), 1e-4);
}

}  // namespace
