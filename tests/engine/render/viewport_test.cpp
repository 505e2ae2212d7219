/*
 * Checks the mapping between window pixels and frame units, then the mapping from a camera's world
 * to the frame. The frame is 5.4 by 9.6 units with its origin at the centre and y upwards, while
 * pixels start at the window's top-left corner with y downwards. Each window case gives the
 * expected scale and frame corner, and all the viewport tests run over the same cases.
 */
#include "engine/render/viewport.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct WindowCase {
  Vec2 window;
  float pixelsPerUnit;
  Vec2 origin;  // the frame's top-left corner
  friend std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.window.x << "x" << c.window.y;
  }
};

class ViewportTest : public ::testing::TestWithParam<WindowCase> {};

// A failure is reported at these lines and not at the caller's, so the label tells which check it
// was.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

TEST_P(ViewportTest, FrameFitsTheWindowCentred) {
  const WindowCase& size = GetParam();
  const Viewport viewport(size.window);
  EXPECT_FLOAT_EQ(viewport.pixelsPerUnit(), size.pixelsPerUnit);
  ExpectNear(viewport.frameOrigin(), size.origin, "origin");
  // Uses the viewport's windowSize() and not the case's window, because a window of 0 by 0 is
  // treated as one pixel.
  ExpectNear(viewport.ToPixels({0, 0}), viewport.windowSize() * 0.5f, "centre");
  ExpectNear(viewport.ToPixels({-2.7f, 4.8f}), size.origin, "top-left");
  ExpectNear(viewport.ToPixels({2.7f, -4.8f}), size.origin + kReferenceSize * size.pixelsPerUnit, "bottom-right");
}

TEST_P(ViewportTest, PixelsAndUnitsMapBothWays) {
  const Viewport viewport(GetParam().window);
  ExpectNear(viewport.ToUnits(viewport.windowSize() * 0.5f), {0, 0}, "centre");
  ExpectNear(viewport.ToUnits(GetParam().origin), {-2.7f, 4.8f}, "top-left");
  for (Vec2 units : {Vec2{1, 2}, Vec2{-2.5f, -4}, Vec2{2.7f, 4.8f}})
    ExpectNear(viewport.ToUnits(viewport.ToPixels(units)), units, "round trip");
  // The matrix and the function must agree, or things drawn by one would miss points worked out by
  // the other.
  ExpectNear(viewport.UnitsToPixels().Apply({1, 2}), viewport.ToPixels({1, 2}), "matrix");
}

TEST_P(ViewportTest, WindowCornersLieOnOrOutsideTheFrame) {
  // At 1080 by 960 the corner lies 270 pixels left of the frame, which gives x = -2.7 - 2.7 =
  // -5.4.
  const Vec2 corner = Viewport(GetParam().window).ToUnits({0, 0});
  EXPECT_LE(corner.x, -2.7f + 1e-3f);
  EXPECT_GE(corner.y, 4.8f - 1e-3f);
}

// The scale is the smaller of width / 5.4 and height / 9.6. For 1920 by 1080 that is 112.5, so the
// frame is 607.5 wide and starts at (1920 - 607.5) / 2 = 656.25.
INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportTest,
    ::testing::Values(WindowCase{{540, 960}, 100, {0, 0}}, WindowCase{{1080, 1920}, 200, {0, 0}},
                      WindowCase{{1080, 960}, 100, {270, 0}},     // wide: bars left and right
                      WindowCase{{540, 1440}, 100, {0, 240}},     // tall: bars above and below
                      WindowCase{{1920, 1080}, 112.5f, {656.25f, 0}},
                      WindowCase{{0, 0}, 1 / 9.6f, {(1 - 5.4f / 9.6f) / 2, 0}}));  // minimised: one pixel

struct CameraCase {
  Vec3 position;
  float orthographicSize;
  Vec2 world, frame;
  friend std::ostream& operator<<(std::ostream& out, const CameraCase& c) {
    return out << "camera_" << c.position.x << "_" << c.position.y << "_size_" << c.orthographicSize;
  }
};

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, CameraCentresItsPositionAndZooms) {
  Engine engine(Engine::Options{});
  Camera& camera = engine.scene().CreateObject("Camera").AddComponent<Camera>();
  camera.transform().SetLocalPosition(GetParam().position);
  camera.orthographicSize = GetParam().orthographicSize;
  ExpectNear(CameraToFrame(camera).Apply(GetParam().world), GetParam().frame, "frame");
}

// The frame point is (world - position) × 4.8 / orthographicSize. In the second case (3 - 1, 1 +
// 1) × 0.5 gives {1, 1}; in the first, a z of -10 changes nothing.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraTest,
                         ::testing::Values(CameraCase{{0, 0, -10}, 4.8f, {1, 2}, {1, 2}},
                                           CameraCase{{1, -1, 0}, 9.6f, {3, 1}, {1, 1}},
                                           CameraCase{{0, 2, 0}, 2.4f, {1, 2}, {2, 0}}));

}  // namespace
}  // namespace engine
