// The ground of every committed board reaches past the frame's edges by more
// than a crash's camera shake moves the camera, in any window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "traffic/board_file/board_loader.h"

namespace {

// The shake steps at most 0.3 units on each axis a frame, for its 0.1 s: six steps.
constexpr float kShakeReach = 6 * 0.3f;
constexpr engine::Vec2 kCameraAt[] = {{0, 0},
                                      {kShakeReach, kShakeReach},
                                      {-kShakeReach, kShakeReach},
                                      {kShakeReach, -kShakeReach},
                                      {-kShakeReach, -kShakeReach}};
// The camera's background, loud so that no board art is mistaken for it.
constexpr engine::Color kBackground{1, 0, 1, 1};

struct WindowCase {
  int width, height;
  friend std::ostream& operator<<(std::ostream& out, const WindowCase& c) {
    return out << c.width << "x" << c.height;
  }
};

bool IsBackground(SDL_Color pixel) { return pixel.r > 250 && pixel.g < 5 && pixel.b > 250; }

// Pixels along the inside of the frame's four edges that show the camera's background.
int BareEdgePixels(const engine::OffscreenTarget& target, const engine::Viewport& viewport) {
  const int left = static_cast<int>(std::lround(viewport.frameOrigin().x));
  const int top = static_cast<int>(std::lround(viewport.frameOrigin().y));
  const int right = left + static_cast<int>(std::lround(viewport.frameSize().x)) - 1;
  const int bottom = top + static_cast<int>(std::lround(viewport.frameSize().y)) - 1;
  int bare = 0;
  for (int x = left; x <= right; ++x)
    bare += IsBackground(target.Pixel(x, top)) + IsBackground(target.Pixel(x, bottom));
  for (int y = top; y <= bottom; ++y)
    bare += IsBackground(target.Pixel(left, y)) + IsBackground(target.Pixel(right, y));
  return bare;
}

class GroundUnderShake : public ::testing::TestWithParam<WindowCase> {};

TEST_P(GroundUnderShake, NoFrameEdgeShowsTheCameraBackground) {
  engine::Engine engine{engine::Engine::Options{}};
  RegisterBoards(engine.resources());
  engine::Camera& camera = engine.scene().CreateObject("camera").AddComponent<engine::Camera>();
  camera.background = kBackground;
  engine::OffscreenTarget target(GetParam().width, GetParam().height);
  engine::Renderer renderer(target.renderer(), engine.resources());
  int boards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine.resources().root() / "boards")) {
    if (entry.path().extension() != ".tmj") continue;
    ++boards;
    const std::string name = entry.path().stem().string();
    engine::GameObject& board = engine.resources().Instantiate(name, engine.scene());
    for (const engine::Vec2 at : kCameraAt) {
      camera.transform().SetPosition({at.x, at.y, 0});
      renderer.Draw(engine.scene());
      EXPECT_EQ(BareEdgePixels(target, renderer.viewport()), 0)
          << name << " with the camera at " << at.x << ", " << at.y;
    }
    board.SetActive(false);
  }
  EXPECT_GE(boards, 13);
}

INSTANTIATE_TEST_SUITE_P(Windows, GroundUnderShake,
                         ::testing::Values(WindowCase{540, 960}, WindowCase{1080, 960}, WindowCase{540, 1440},
                                           WindowCase{1920, 1080}));

}  // namespace
