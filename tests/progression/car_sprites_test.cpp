// Every vehicle type has a picture that loads and a body shape inside it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/resources/sprite_shape.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/graphic.h"
#include "progression/cars.h"

namespace {

std::vector<int> AllTypes() {
  std::vector<int> ids;
  for (int id = 0; id < 114; ++id) ids.push_back(id);
  ids.insert(ids.end(), std::begin(Cars::kSpecialIds), std::end(Cars::kSpecialIds));
  return ids;
}

class CarSpritesTest : public testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{}};
  engine::Resources& resources = engine.resources();
};

TEST_F(CarSpritesTest, EveryTypeHasAPictureTheSizeOfAVehicleFacingRight) {
  for (int id : AllTypes()) {
    const std::string name = Cars::SpriteName(id);
    ASSERT_TRUE(resources.Has(name)) << name;
    const engine::Vec2 units = engine::SpritePixelSize(resources, name) * engine::Image::kUnitsPerPixel;
    // Longer along x than across: the nose points along the lane.
    EXPECT_GT(units.x, units.y) << name;
    // At the dispatcher's scale (about a half) a picture fills most of a lane half a unit wide.
    EXPECT_GE(units.x, 0.9f) << name;
    EXPECT_LE(units.x, 1.95f) << name;
    EXPECT_GE(units.y, 0.6f) << name;
    EXPECT_LE(units.y, 0.98f) << name;
  }
}

TEST_F(CarSpritesTest, EveryTypeHasABodyShapeInsideItsPicture) {
  for (int id : AllTypes()) {
    const std::string name = Cars::SpriteName(id);
    const engine::Vec2 half = engine::SpritePixelSize(resources, name) * (engine::Image::kUnitsPerPixel / 2);
    const auto paths = engine::SpritePhysicsShape(resources, name);
    ASSERT_FALSE(paths.empty()) << name;
    float minX = half.x, maxX = -half.x;
    for (const auto& path : paths)
      for (engine::Vec2 corner : path) {
        EXPECT_LE(std::abs(corner.x), half.x) << name;
        EXPECT_LE(std::abs(corner.y), half.y) << name;
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
      }
    // The body fills most of the picture's length, so what is drawn is what collides.
    EXPECT_GT(maxX - minX, 1.6f * half.x) << name;
  }
}

TEST_F(CarSpritesTest, NoTwoTypesShareAPicture) {
  std::map<std::string, std::string> seen;
  for (int id : AllTypes()) {
    const std::string name = Cars::SpriteName(id);
    auto [at, added] = seen.emplace(resources.ReadText(name), name);
    EXPECT_TRUE(added) << name << " is drawn like " << at->second;
  }
}

}  // namespace
