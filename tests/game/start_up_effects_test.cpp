// What start-up leaves running after its first frame: the board's logo on a
// timer, the floating cash texts and the texts bound to string-table keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/settings/settings_screen.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "support/started_game.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"

namespace {

// Steps a started game and looks at what its start-up left behind. RunUntil brings the clock to a
// given time and LogoAlpha reads the logo's opacity there, which together sample a timed fade. The
// other tests count the cash texts among the scene's roots after the pool is made again, and go
// through the localizer's bindings for one key.
class StartUpEffects : public testing_support::StartedGame {
 protected:
  // Takes an absolute clock time, not a duration. The small tolerance avoids an extra frame when
  // the summed frame times end a hair below the target.
  void RunUntil(double seconds) {
    while (engine_->clock().time < seconds - 1e-9) engine_->Step({});
  }
  float LogoAlpha() const { return core_->activeBoard->logo->GetComponent<engine::Image>()->color.a; }
};

TEST_F(StartUpEffects, TheBoardsLogoFadesOutOverThreeTenthsOfASecondTwoSecondsAfterStartUp) {
  ASSERT_NE(core_->activeBoard->logo, nullptr);
  const double start = engine_->clock().time;
  struct Check {
    double after;  // seconds after start-up
    float low, high;
  };
  // The samples lie around a fade from 2.0 to 2.3 s: still full at 1.95, partly gone at 2.15 and
  // fully gone at 2.35.
  for (const Check& check : {Check{1.95, 1, 1}, Check{2.15, 0.01f, 0.99f}, Check{2.35, 0, 0}}) {
    RunUntil(start + check.after);
    ASSERT_EQ(core_->carManager->stats.crossings, 0) << "a crossing takes the logo away too";
    EXPECT_GE(LogoAlpha(), check.low) << check.after << " s after start-up";
    EXPECT_LE(LogoAlpha(), check.high) << check.after << " s after start-up";
  }
}

TEST_F(StartUpEffects, ASecondCashPoolReplacesTheFirst) {
  engine::Scene& scene = engine_->scene();
  const auto countEntries = [&] {
    return std::count_if(scene.roots().begin(), scene.roots().end(),
                         [](const engine::GameObject* root) { return root->name() == "currencySpawn"; });
  };
  ASSERT_EQ(core_->textSpamEntries.size(), 10u);
  ASSERT_EQ(countEntries(), 10);
  core_->CreateCashSpam(10);
  // The count is taken after a full frame. Ten must remain, not twenty, both in the core's list
  // and in the scene.
  engine_->Step({});
  EXPECT_EQ(core_->textSpamEntries.size(), 10u);
  EXPECT_EQ(countEntries(), 10) << "the first pool's texts were left in the scene";
}

TEST_F(StartUpEffects, TheSettingsLabelsKeyIsBoundToNoOtherText) {
  for (const TextReference& bound : Localizer::TextReferences()) {
    // Other keys are passed over; a second text bound to this key fails and is named by its
    // object.
    if (bound.key != "languageButton") continue;
    EXPECT_EQ(bound.reference, core_->settingsScreen->languageText)
        << "bound to " << bound.reference->gameObject().name();
  }
}

}  // namespace
