// A flashed vehicle as the player sees it: its own picture goes white, in its
// own shape, whichever vehicle it was sent as last.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "traffic/car.h"
#include "traffic/traffic_game.h"

namespace traffic_test {
namespace {

constexpr engine::Vec2 kParked{0, -1};  // clear of the score and the meter
constexpr int kBoxPixels = 80;          // half the side of the square read around the vehicle
constexpr int kNearWhite = 230;         // every channel at least this: white to the eye

bool Same(SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b; }
bool White(SDL_Color p) { return p.r >= kNearWhite && p.g >= kNearWhite && p.b >= kNearWhite; }

class FlashedVehicle : public TrafficGame {
 protected:
  void SetUp() override {
    BoardSpec spec;
    spec.lanes = {{"up", kParked, {0, 1}, {0, 9}}};
    Start(spec);
    StopTraffic();
    target = std::make_unique<engine::OffscreenTarget>();
    renderer = std::make_unique<engine::Renderer>(target->renderer(), core().engine().resources());
  }

  // The square around the parked vehicle, row by row.
  std::vector<SDL_Color> Shot() {
    renderer->Draw(core().gameObject().scene());
    const engine::Vec3 camera = core().gameObject().transform().position();
    const engine::Vec2 centre = renderer->viewport().ToPixels({kParked.x - camera.x, kParked.y - camera.y});
    const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
    std::vector<SDL_Color> pixels;
    for (int y = cy - kBoxPixels; y < cy + kBoxPixels; ++y)
      for (int x = cx - kBoxPixels; x < cx + kBoxPixels; ++x) pixels.push_back(target->Pixel(x, y));
    return pixels;
  }

  SDL_Color Background() const {
    const engine::Color c = core().gameObject().GetComponent<engine::Camera>()->background;
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
  }

  std::unique_ptr<engine::OffscreenTarget> target;
  std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(FlashedVehicle, GoesWhiteInsideItsPictureAndNowhereElse) {
  Car& car = Place(0, lane(0), 0);
  // One pooled vehicle sent as one type after another: the flash takes the shape of the latest.
  for (const int type : {0, 1000, 7}) {
    car.SetRandomCar(type);
    car.particles->gameObject().SetActive(false);  // exhaust and trail drift between the two shots
    car.particlesExtreme->gameObject().SetActive(false);
    Step(30);  // any earlier flash is over
    const std::vector<SDL_Color> plain = Shot();
    car.FlashCar();
    Step();
    const std::vector<SDL_Color> flashed = Shot();

    int picture = 0, whiteInPicture = 0, changedOutside = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      if (Same(plain[i], Background())) {
        changedOutside += !Same(flashed[i], plain[i]);
      } else {
        ++picture;
        whiteInPicture += White(flashed[i]);
      }
    }
    ASSERT_GT(picture, 300) << "type " << type << ": the vehicle is in the square";
    EXPECT_EQ(changedOutside, 0) << "type " << type << ": the flash spills outside the vehicle's picture";
    // Its half-clear shadow lightens but stays see-through.
    EXPECT_GT(whiteInPicture, picture * 8 / 10) << "type " << type << ": the picture does not go white";
  }
}

}  // namespace
}  // namespace traffic_test
