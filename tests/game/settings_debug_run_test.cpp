// What each debug switch does to a run: a crash, the scoring of crossings,
// the speed of the sends, close calls and the interface.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/core/core.h"
#include "game/run_fixture.h"
#include "game/settings/debug_menu.h"
#include "progression/meter_manager.h"
#include "state/gv.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"

namespace {

// Launches a game for a returning player, flips switches on its debugger and checks what the run
// then does. The table pairs a switch, or none, with whether a forced crash ends the run, and the
// parameterized test plays each row. The single tests compare vehicle counts, a pending close call
// and what the interface shows. Switches are reached through the launched Core, so Launch comes
// first in each test.
struct SwitchCase {
  const char* name;
  void (DebugMenu::*toggle)();  // null: the rules as they are
  bool runEnds;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

const SwitchCase kSwitches[] = {
    {"ByTheRulesACrashEndsTheRun", nullptr, true},
    {"WithoutCollisionsACrashDoesNotEndTheRun", &DebugMenu::ToggleCollisions, false},
};

class DebugSwitchRun : public testing_support::RunFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(DebugSwitchRun, DecidesHowTheRunGoes) {
  const SwitchCase& c = GetParam();
  Core& core = Launch(testing_support::ReturningPlayer(3));
  // A null member pointer may not be called through, so the row without a switch leaves the
  // debugger alone.
  if (c.toggle) (core.debugger->*c.toggle)();
  Seconds(2);
  ASSERT_GT(core.carManager->stats.sent, 0);
  // The crash is called directly instead of waiting for two vehicles to meet, so it happens in
  // both rows. It is counted in both as well; only the end of the run differs.
  core.carManager->cars[0]->CrashResult();
  EXPECT_EQ(core.carManager->stats.crashes, 1);
  EXPECT_EQ(core.gameIsOver, c.runEnds);
}

INSTANTIATE_TEST_SUITE_P(Switches, DebugSwitchRun, ::testing::ValuesIn(kSwitches),
                         [](const auto& test) { return std::string(test.param.name); });

class DebugRun : public testing_support::RunFixture {};

TEST_F(DebugRun, WithoutScoringNoCrossingCounts) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  // With collisions off a crash cannot end the run within the 20 seconds.
  core.debugger->ToggleCollisions();
  core.debugger->ToggleCanLevel();
  Seconds(20);
  // Without traffic the two zeros below would hold for the wrong reason.
  EXPECT_GT(core.carManager->stats.sent, 0);
  EXPECT_EQ(core.carManager->stats.crossings, 0);
  EXPECT_EQ(gv::score, 0);
}

TEST_F(DebugRun, DoubleSpeedSendsMoreVehiclesInTheSameTime) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.debugger->ToggleCollisions();
  const int before = core.carManager->stats.sent;
  Seconds(10);
  const int normal = core.carManager->stats.sent - before;
  core.debugger->ToggleDoubleSpeed();
  Seconds(10);
  // Takes off both the start value and the first window. With 2 sent before, 12 after ten seconds
  // and 32 after twenty, normal is 10 and doubled is 20, which passes the bound of 15.
  const int doubled = core.carManager->stats.sent - before - normal;
  EXPECT_GT(doubled, normal * 3 / 2);
}

TEST_F(DebugRun, WithoutCollisionsANearMissIsNoCloseCall) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.debugger->ToggleCollisions();
  core.NearMiss();
  // Nothing is pending yet, so the call found at the end must come from the second near miss.
  EXPECT_FALSE(core.meterManager->IsInvoking<&MeterManager::DelayedCloseCall>());
  core.debugger->ToggleCollisions();
  core.NearMiss();
  EXPECT_TRUE(core.meterManager->IsInvoking<&MeterManager::DelayedCloseCall>());
}

// Only while debugging does the interface switch hide the meter and the overlay.
TEST_F(DebugRun, TheInterfaceSwitchHidesTheMeterAndTheOverlayWhileDebugging) {
  Core& core = Launch(testing_support::ReturningPlayer(3));
  core.debugger->ToggleUI();
  engine_->Step({});
  EXPECT_TRUE(testing_support::Shown(core.meterManager->starMeter));
  gv::debugActive = true;
  engine_->Step({});
  EXPECT_FALSE(testing_support::Shown(core.meterManager->starMeter));
  EXPECT_FALSE(testing_support::Shown(core.MaxOverlay));
  // debugActive stays true here, so it is the switch alone that brings the meter back.
  core.debugger->ToggleUI();
  engine_->Step({});
  EXPECT_TRUE(testing_support::Shown(core.meterManager->starMeter));
}

}  // namespace
