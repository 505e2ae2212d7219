// A sprite's physics shape: read from the data beside the picture, in local units.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
#include "engine/resources/sprite_shape.h"
#include "support/temp_folder.h"
#include "support/text_file.h"

namespace {

using testing_support::WriteText;

// Checks the collision outline that SpritePhysicsShape finds for "car_9" in a temporary folder.
// The constructor writes the picture alone; Shape adds the outline beside it as "car_9_shape" and
// then builds Resources, in that order, so that the new file is among those found. The tests cover
// good data, refused outlines with their exact messages, and a picture with no outline.
class SpriteShapeTest : public testing::Test {
 protected:
  // A 200 × 100 px picture: 1 × 0.5 units at its natural size.
  SpriteShapeTest() {
    WriteText(folder / "car_9.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"><rect width=\"200\" "
              "height=\"100\"/></svg>");
  }
  engine::Resources Shape(const std::string& json) {
    WriteText(folder / "car_9_shape.json", json);
    return engine::Resources(folder.path());
  }
  testing_support::TempFolder folder;
};

TEST_F(SpriteShapeTest, PixelCornersBecomeUnitsAboutThePictureCentreWithYUp) {
  const auto resources = Shape(R"({"paths": [[[0, 0], [200, 0], [200, 100], [0, 100]], [[100, 50], [150, 25], [150, 75]]]})");
  const auto paths = engine::SpritePhysicsShape(resources, "car_9");
  ASSERT_EQ(paths.size(), 2u);
  // 200 px make one unit about the centre (100, 50), with y turned upwards. Corner (0, 0) gives (0
  // - 100) / 200 = -0.5 and (50 - 0) / 200 = 0.25; corner (150, 25) gives 0.25 and 0.125.
  const engine::ShapePath box{{-0.5f, 0.25f}, {0.5f, 0.25f}, {0.5f, -0.25f}, {-0.5f, -0.25f}};
  const engine::ShapePath wedge{{0, 0}, {0.25f, 0.125f}, {0.25f, -0.125f}};
  EXPECT_EQ(paths[0], box);
  EXPECT_EQ(paths[1], wedge);
}

struct BadCase {
  const char* name;
  const char* json;
  // Compared with the whole message, so any change of wording in the error has to be made here
  // too.
  const char* complaint;
};

class BadShapeTest : public SpriteShapeTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadShapeTest, IsRefusedNamingTheResourceAndThePath) {
  const auto resources = Shape(GetParam().json);
  try {
    engine::SpritePhysicsShape(resources, "car_9");
    FAIL() << "accepted";
  } catch (const engine::BadShape& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().complaint);
  }
}

// Paths are counted from 0: the nine corners follow a good triangle, so their complaint names path
// 1. The arrowhead's corner (40, 50) bends inwards, and three corners in a line enclose no area;
// both are reported as not convex.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BadShapeTest,
    testing::Values(
        BadCase{"TwoCorners", R"({"paths": [[[0, 0], [10, 10]]]})", "car_9_shape path 0 has 2 corners"},
        BadCase{"NineCorners",
                R"({"paths": [[[0, 0], [9, 9], [0, 9]], [[0,0],[1,0],[2,1],[3,3],[3,5],[2,7],[1,8],[0,8],[-1,7]]]})",
                "car_9_shape path 1 has 9 corners"},
        BadCase{"Arrowhead", R"({"paths": [[[0, 0], [100, 50], [0, 100], [40, 50]]]})",
                "car_9_shape path 0 is not convex"},
        BadCase{"AllInALine", R"({"paths": [[[0, 0], [50, 50], [100, 100]]]})",
                "car_9_shape path 0 is not convex"}),
    [](const testing::TestParamInfo<BadCase>& test) { return std::string(test.param.name); });

TEST_F(SpriteShapeTest, APictureWithoutAShapeIsAMissingResource) {
  // The folder holds the picture alone here, so the error concerns the absent outline file, not
  // bad data.
  engine::Resources resources(folder.path());
  EXPECT_THROW(engine::SpritePhysicsShape(resources, "car_9"), engine::MissingResource);
}

}  // namespace
