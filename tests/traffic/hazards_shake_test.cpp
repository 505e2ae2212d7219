// The camera shake of a crash: short, bounded, and back at rest after.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "traffic/cam_shake_simple.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

class CameraShake : public TrafficGame {
 protected:
  // With the traffic stopped, no vehicle can crash and shake the camera in the middle of a test.
  void SetUp() override {
    Start(ParallelBoard());
    StopTraffic();
  }
  CamShakeSimple& shake() const { return *core().camShake; }
  engine::Vec3 Camera() const { return shake().mainCamera->transform().position(); }
};

TEST_F(CameraShake, IsSetUpOnTheMainCameraAtItsRestPosition) {
  ASSERT_NE(core().camShake, nullptr);
  EXPECT_EQ(&shake().mainCamera->gameObject(), &core().gameObject()) << "the controller sits on the main camera";
  EXPECT_EQ(shake().originalCameraPosition, Camera());
}

TEST_F(CameraShake, StepsAtMostItsAmplitudeAndEndsAtRestAfterATenthOfASecond) {
  const engine::Vec3 rest = Camera();
  shake().StartShake();
  // Read after StartShake, which has already moved the camera once. Later steps are measured from
  // the previous position and not from rest, so 0.3 bounds a single step, not the total distance.
  engine::Vec3 last = Camera();
  EXPECT_NE(last, rest) << "the first step comes at once";
  EXPECT_LE(std::fabs(last.x - rest.x), 0.3f);
  EXPECT_LE(std::fabs(last.y - rest.y), 0.3f);
  // Counts the step made by StartShake itself; the five frames below bring it to 6.
  int moves = 1;
  for (int frame = 0; frame < 5; ++frame) {  // up to 0.083 s
    Step();
    const engine::Vec3 now = Camera();
    EXPECT_LE(std::fabs(now.x - last.x), 0.3f);
    EXPECT_LE(std::fabs(now.y - last.y), 0.3f);
    EXPECT_EQ(now.z, rest.z);
    moves += now != last;
    last = now;
  }
  EXPECT_EQ(moves, 6) << "a step every frame";
  Step();  // 0.1 s
  EXPECT_EQ(Camera(), rest);
  Step(10);
  EXPECT_EQ(Camera(), rest) << "no step after the end";
}

// The first shake ends on frame 6. The second, begun on frame 3, has its own stop due on frame 9.
// The camera must already rest on frame 8, and the late stop, passed by frame 10, must not move
// it.
TEST_F(CameraShake, ASecondShakeDuringTheFirstEndsWithTheFirst) {
  const engine::Vec3 rest = Camera();
  shake().StartShake();
  Step(3);
  shake().StartShake();
  Step(3);  // the first shake's 0.1 s
  EXPECT_EQ(Camera(), rest);
  Step(2);
  EXPECT_EQ(Camera(), rest) << "both repetitions were cancelled";
  Step(2);  // the second StopShaking
  EXPECT_EQ(Camera(), rest);
}

TEST_F(CameraShake, ACrashShakesTheCamera) {
  const engine::Vec3 rest = Camera();
  core().GameEnd();
  EXPECT_NE(Camera(), rest);
  // Six frames make the 0.1 s of the shake; the seventh is spare.
  Step(7);
  EXPECT_EQ(Camera(), rest);
}

}  // namespace
}  // namespace traffic_test
