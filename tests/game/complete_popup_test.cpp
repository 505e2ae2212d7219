// The level-complete panel: which collects it offers (every sixth video offer
// of a save quadrupled), how it counts the level's cash, and how a completed
// level differs from a crash with cash.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/result_fixture.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

using testing_support::Shown;

constexpr int kLevel = 3;

class CompletePanel : public testing_support::ResultFixture {
 protected:
  // Needs a launched game, since it goes through core_. The cash is stored first so that Display
  // finds this level's amount.
  CompletePopup& Open(bool didWin, int cash) {
    gv::cashCollectedThisLevel = cash;
    core_->completePopup->Display(didWin);
    return *core_->completePopup;
  }
  std::string Cash() const { return core_->completePopup->txtCash->text(); }
};

// Offer n of a new save: the sixth and the twelfth are quadrupled.
struct Offer {
  int number;
  bool quadruple;
  // The save's counter once the panel is open: it climbs to 5, and the sixth offer sets it back to
  // 0.
  int passedRewardAfter;
};

constexpr Offer kTwelveOffers[] = {
    {1, false, 1}, {2, false, 2}, {3, false, 3}, {4, false, 4},  {5, false, 5},  {6, true, 0},
    {7, false, 1}, {8, false, 2}, {9, false, 3}, {10, false, 4}, {11, false, 5}, {12, true, 0},
};

TEST_F(CompletePanel, EverySixthVideoOfferOfASaveIsQuadrupled) {
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  ASSERT_EQ(core.saveData.passedReward, 0);
  // Without a video an offer is not counted, and the counter would stay at 0.
  heard_.video = true;
  for (const Offer& offer : kTwelveOffers) {
    CompletePopup& popup = Open(true, 20);
    SCOPED_TRACE(::testing::Message() << "offer " << offer.number);
    // The counter moves when the panel opens; no button is pressed here.
    EXPECT_EQ(core.saveData.passedReward, offer.passedRewardAfter);
    EXPECT_EQ(gv::megaCollectActive, offer.quadruple);
    EXPECT_EQ(popup.x2Txt->text(), Localized("collectNum2", offer.quadruple ? "x4" : "x2"));
    EXPECT_EQ(popup.collect2Bkgd->color, Util::GetColor(offer.quadruple ? "C6C53D" : "6FBA37", 1));
    EXPECT_EQ(popup.collect2Shadow->color, Util::GetColor(offer.quadruple ? "898829" : "3B6819", 1));
    EXPECT_EQ(popup.videoIcon->color, Util::GetColor(offer.quadruple ? "FFF9C6" : "FFE601", 1));
    EXPECT_EQ(popup.Sparkles->isEmitting(), offer.quadruple);
    // Without closing, the next Open would be ignored and the count of offers would stop at one.
    popup.Close();
    EXPECT_FALSE(popup.Sparkles->isEmitting());
  }
}

TEST_F(CompletePanel, WithoutAVideoOnlyTheSingleCollectShowsAndTheOffersWait) {
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  // The last round has no video again, to show that the layout goes back after a round that had
  // one.
  for (const bool video : {false, true, false}) {
    SCOPED_TRACE(video ? "with a video" : "without a video");
    heard_.video = video;
    const int offersBefore = core.saveData.passedReward;
    CompletePopup& popup = Open(false, 20);
    EXPECT_EQ(Shown(popup.x2Button), video);
    // With no video button the single collect sits higher, at -1.254 instead of -2.35.
    EXPECT_FLOAT_EQ(static_cast<float>(popup.x1Button->y()), video ? -2.35f : -1.254f);
    EXPECT_EQ(core.saveData.passedReward, offersBefore + (video ? 1 : 0));
    EXPECT_EQ(popup.IsInvoking<&CompletePopup::Pulse>(), video);
    popup.Close();
    EXPECT_FALSE(popup.IsInvoking<&CompletePopup::Pulse>());
    // Closing may cut a pulse short, so the scale must be put back or the button would reopen
    // enlarged.
    EXPECT_DOUBLE_EQ(popup.x2Button->scale(), 1);
  }
}

TEST_F(CompletePanel, TheVideoCollectPulsesEveryTwoSeconds) {
  Launch(testing_support::ReturningPlayer(kLevel));
  heard_.video = true;
  CompletePopup& popup = Open(true, 20);
  // Readings fall at 0.1, 1.3 and 2.1 s after opening: inside the first pulse, at rest, and inside
  // the pulse that starts at 2 s.
  Seconds(0.1);
  EXPECT_GT(popup.x2Button->scale(), 1.01) << "swinging out";
  Seconds(1.2);
  EXPECT_DOUBLE_EQ(popup.x2Button->scale(), 1) << "the swings are over";
  Seconds(0.8);
  EXPECT_GT(popup.x2Button->scale(), 1.01) << "the next pulse";
}

// The count starts 0.3 s after the panel opens; under 10 it lasts 0.2 s, else 1 s.
struct Count {
  int cash;
  double endsAfter;
  const char* counted;
};

// 7 and 10 lie on either side of the limit: 0.3 + 0.2 = 0.5 s against 0.3 + 1 = 1.3 s. 250 takes
// no longer than 10, so the length does not grow with the amount.
constexpr Count kCounts[] = {{7, 0.5, "$7"}, {10, 1.3, "$10"}, {250, 1.3, "$250"}};

TEST_F(CompletePanel, CountsTheLevelsCashAfterADelay) {
  Launch(testing_support::ReturningPlayer(kLevel));
  for (const Count& count : kCounts) {
    SCOPED_TRACE(count.counted);
    // Also runs before the first Open, so Close must cope with a panel that this test has not
    // opened yet.
    core_->completePopup->Close();
    Open(false, count.cash);
    EXPECT_EQ(Cash(), "$0");
    Seconds(0.28);
    EXPECT_EQ(Cash(), "$0") << "still waiting";
    // Stops 0.05 s before the end, and the next step goes 0.02 s past it. For $7 that means
    // readings at 0.45 and 0.52 s around an end at 0.5 s.
    Seconds(count.endsAfter - 0.28 - 0.05);
    EXPECT_NE(Cash(), count.counted) << "still counting";
    Seconds(0.07);
    EXPECT_EQ(Cash(), count.counted);
  }
}

// A completed level thanks the player above the cash; a crash with cash shows
// the card alone, higher up.
struct Form {
  const char* name;
  bool didWin;
  float contentY;
  float labelY;
  float cashY;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Form.
// Without it, a failure would print the struct as raw bytes.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

// Adds only the parameter interface, because CompletePanel already is a test fixture;
// TestWithParam would bring in a second Test base.
class CompletePanelForm : public CompletePanel, public ::testing::WithParamInterface<Form> {};

TEST_P(CompletePanelForm, ShowsTheMayorAndTheCheckMarkOnlyForACompletedLevel) {
  const Form& form = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  // Must exist before the panel opens, since the haptic line is logged while Display runs.
  const engine::log::Capture log;
  CompletePopup& popup = Open(form.didWin, 42);
  EXPECT_TRUE(Shown(&popup));
  EXPECT_FALSE(Shown(core.MaxOverlay));
  EXPECT_EQ(Shown(popup.mayorMain), form.didWin);
  EXPECT_FLOAT_EQ(static_cast<float>(popup.completeContent->y()), form.contentY);
  EXPECT_FLOAT_EQ(static_cast<float>(popup.txtCollected->y()), form.labelY);
  EXPECT_FLOAT_EQ(static_cast<float>(popup.txtCash->y()), form.cashY);
  // The panel counts levels from 1, so level 3 reads "4", while the completion below is reported
  // with the plain 3.
  EXPECT_EQ(popup.lvlTxt->text(), std::to_string(kLevel + 1));
  EXPECT_EQ(log.Count("haptic: success"), form.didWin ? 1 : 0);
  const std::vector<std::pair<int, int>> reported = {{kLevel, 42}};
  // A crash must report nothing, so an empty list of the same type is expected.
  EXPECT_EQ(heard_.completions, form.didWin ? reported : decltype(reported){}) << "the level's completion";
  EXPECT_DOUBLE_EQ(popup.completeContent->scale(), 0) << "pops in from nothing";
  Seconds(0.35);
  EXPECT_DOUBLE_EQ(popup.completeContent->scale(), 1);
  EXPECT_FLOAT_EQ(popup.overlay->color.a, 0.7f);

  // Together with the 0.35 s above this makes 1.45 s. The next steps reach 1.55 s, when the check
  // mark is out, and 1.83 s, when it has landed.
  Seconds(1.1);
  EXPECT_FALSE(Shown(popup.checkCircle)) << "not before 1.5 s";
  Seconds(0.1);
  EXPECT_EQ(Shown(popup.checkCircle), form.didWin);
  EXPECT_FALSE(popup.StarBlast->isPlaying());
  Seconds(0.28);
  EXPECT_EQ(popup.StarBlast->isPlaying(), form.didWin) << "stars as the check mark lands";
  EXPECT_EQ(core.PopperSound->isPlaying(), form.didWin);
  // After a crash the circle stays hidden, so its scale says nothing.
  if (form.didWin) {
    EXPECT_DOUBLE_EQ(popup.checkCircle->scale(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CompletePanelForm,
                         ::testing::Values(Form{"ACompletedLevel", true, 0, -0.357f, 0.131f},
                                           Form{"ACrashWithCash", false, 0.82f, -0.186f, 0.336f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CompletePanel, ASecondDisplayWhileShownChangesNothing) {
  Core& core = Launch(testing_support::ReturningPlayer(kLevel));
  heard_.video = true;
  Open(true, 80);
  // The count runs from 0.3 to 1.3 s, so at 1 s it is part way, and a restart would show as a drop
  // back to "$0".
  Seconds(1);
  const std::string counted = Cash();
  ASSERT_NE(counted, "$0");
  Open(true, 80);
  EXPECT_EQ(Cash(), counted) << "the count goes on";
  EXPECT_EQ(core.saveData.passedReward, 1) << "one offer";
  // The completion too is reported once, not once per Display.
  EXPECT_EQ(heard_.completions.size(), 1u);
}

}  // namespace
