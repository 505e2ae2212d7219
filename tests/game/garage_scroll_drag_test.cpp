// Dragging the garage's grid: it follows the finger between its limits, glides
// on after the last move and slows to a stop, and stays put during the guide.
#include <gtest/gtest.h>

#include "game/garage/garage.h"
#include "game/garage/garage_scroll.h"
#include "game/garage_fixture.h"
#include "ui/display/base_obj.h"

namespace {

class GarageDrag : public testing_support::GarageFixture {
 protected:
  GarageScroll& Scroll() { return *core_->garageObj->scroller; }
  double At() { return core_->garageObj->scrollerContents->y(); }
  // One frame's drag, as the pointer reports it.
  void Drag(float dy) {
    Scroll().OnDrag({0, dy});
    engine_->Step({});
  }
};

TEST_F(GarageDrag, GlidesOnAfterTheFingerAndSlowsToAStop) {
  OverGameOver(0, Garage::kGuideDone);
  OpenGarage();
  const double opened = At();
  for (int frame = 0; frame < 5; ++frame) Drag(0.05f);
  const double released = At();
  EXPECT_GT(released, opened);
  Seconds(0.2);
  const double gliding = At();
  EXPECT_GT(gliding, released) << "glides on";
  Seconds(5);
  const double stopped = At();
  Seconds(1);
  EXPECT_DOUBLE_EQ(At(), stopped) << "at rest";
}

TEST_F(GarageDrag, StopsAtTheLimits) {
  OverGameOver(0, Garage::kGuideDone);
  OpenGarage();
  for (int frame = 0; frame < 30; ++frame) Drag(-1);
  EXPECT_FLOAT_EQ(static_cast<float>(At()), Scroll().lowest);
  for (int frame = 0; frame < 300; ++frame) Drag(1);
  EXPECT_FLOAT_EQ(static_cast<float>(At()), Scroll().highest);
}

TEST_F(GarageDrag, TheGuideHoldsTheGridStill) {
  OverGameOver(0, Garage::kNeverOpened);
  OpenGarage();
  const double opened = At();
  for (int frame = 0; frame < 5; ++frame) Drag(0.5f);
  Seconds(0.5);
  EXPECT_DOUBLE_EQ(At(), opened);
}

}  // namespace
