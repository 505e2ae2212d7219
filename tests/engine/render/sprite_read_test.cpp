// A sprite's file is decoded once, however often the sprite is sized for
// layout and drawn; read ahead, it is decoded before any frame draws it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/picture_decode.h"
#include "engine/resources/resources.h"
#include "engine/resources/sprite_size.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

const std::vector<std::string> kSprite{"car_5"};

enum class Use { Size, Draw, ReadAhead };

// A picture decoded by sizing or reading ahead raises SpriteFileReads but not misses, which is why
// the two are checked separately.
struct ReadCase {
  const char* name;
  std::vector<Use> uses;
  int misses;  // draws that had to decode the picture themselves
  friend std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }
};

class SpriteReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SpriteReadTest, TheFileIsDecodedOnce) {
  // This state belongs to no engine, so what an earlier test in the same process left behind must
  // be dropped for the exact counts below to hold.
  ForgetSpriteSizes();
  // The renderer has to exist before the uses run: without one, sizing and reading ahead decode
  // nothing, and the first draw would be a miss.
  RenderFixture fixture;
  const Resources& resources = fixture.engine.resources();
  for (Use use : GetParam().uses) {
    switch (use) {
      case Use::Size: EXPECT_GT(SpritePixelSize(resources, kSprite[0]).x, 0); break;
      case Use::Draw:  // one more image of it each time
        fixture.AddImage(kSprite[0], {0, 0}, {1, 0.5f}, {1, 1, 1, 1});
        fixture.Draw();
        break;
      case Use::ReadAhead: ReadSpritesAhead(resources, kSprite); break;
    }
  }
  EXPECT_EQ(SpriteFileReads(), 1);
  EXPECT_EQ(fixture.renderer->sprites().misses(), GetParam().misses);
  EXPECT_GT(fixture.FindInk().count, 0) << "the picture is drawn";
}

// One miss is expected just where Draw comes first. Sizing or reading ahead first leaves the
// decoded picture for the draw, so misses is 0 although the file was still read once.
INSTANTIATE_TEST_SUITE_P(
    Uses, SpriteReadTest,
    ::testing::Values(ReadCase{"SizedThenDrawnTwice", {Use::Size, Use::Draw, Use::Draw}, 0},
                      ReadCase{"DrawnThenSized", {Use::Draw, Use::Size, Use::Draw}, 1},
                      ReadCase{"DrawnThreeTimes", {Use::Draw, Use::Draw, Use::Draw}, 1},
                      ReadCase{"ReadAheadThenSizedAndDrawn", {Use::ReadAhead, Use::Size, Use::Draw}, 0},
                      ReadCase{"ReadAheadAfterADraw", {Use::Draw, Use::ReadAhead, Use::Draw}, 1}),
    [](const ::testing::TestParamInfo<ReadCase>& test) { return std::string(test.param.name); });

// Decoded side by side, each picture still reaches its own name.
TEST(SpriteReadAheadTest, SeveralPicturesAreEachDecodedOnceAndKeepTheirOwnSizes) {
  // Six names but five different pictures: the second "square" must not cause a sixth read.
  const std::vector<std::string> names{"square", "meterCircle", "car_5", "road_1", "square", "buttonBkgd"};
  ForgetSpriteSizes();
  RenderFixture fixture;
  const Resources& resources = fixture.engine.resources();
  ReadSpritesAhead(resources, names);
  // Checked before the loop below decodes the files again for comparison.
  EXPECT_EQ(SpriteFileReads(), 5);
  for (const std::string& name : names) {
    const DecodedPicture alone = DecodePicture(resources.Path(name).string());
    // An ASSERT, because the next line dereferences pixels.
    ASSERT_TRUE(alone.pixels) << name;
    const Vec2 size{static_cast<float>(alone.pixels->w), static_cast<float>(alone.pixels->h)};
    // The file decoded on its own gives the size to expect, so a result stored under the name of a
    // picture of another size shows up here.
    EXPECT_EQ(SpritePixelSize(resources, name), size) << name;
    fixture.AddImage(name, {0, 0}, {1, 1}, {1, 1, 1, 1});
  }
  fixture.Draw();
  EXPECT_EQ(fixture.renderer->sprites().misses(), 0);
}

// The answer is kept per set of resources: the fixture's renderer draws from its own engine, so it
// must not count for this one.
TEST(SpriteReadAheadTest, ResourcesAreDrawnWhileARendererDrawsThem) {
  Engine engine{Engine::Options{}};
  const RenderFixture other;  // a renderer over other resources
  EXPECT_FALSE(SpritesAreDrawn(engine.resources()));
  {
    OffscreenTarget target;
    // Both locals end with the block, the renderer before the target it draws to, and the answer
    // must then be false again.
    const Renderer renderer(target.renderer(), engine.resources());
    EXPECT_TRUE(SpritesAreDrawn(engine.resources()));
  }
  EXPECT_FALSE(SpritesAreDrawn(engine.resources()));
}

TEST(SpriteReadAheadTest, WithoutARendererDecodesNothing) {
  ForgetSpriteSizes();
  Engine engine{Engine::Options{}};
  ReadSpritesAhead(engine.resources(), kSprite);
  EXPECT_EQ(SpriteFileReads(), 0);
}

// Layout headless needs the size only; an SVG is rasterised just to be drawn.
TEST(SpriteReadAheadTest, SizingWithoutARendererDecodesNothing) {
  ForgetSpriteSizes();
  Engine engine{Engine::Options{}};
  // With a fixture, sizing decodes the picture for the draw to come. Here there is no renderer, so
  // a positive width has to be found without any counted read.
  for (const char* name : {"car_5", "road_1", "levelEntry_43"})
    EXPECT_GT(SpritePixelSize(engine.resources(), name).x, 0) << name;
  EXPECT_EQ(SpriteFileReads(), 0);
}

// The name is checked even where nothing would be decoded, so a headless run fails on a bad name
// just as a drawing one does.
TEST(SpriteReadAheadTest, RefusesAnUnknownNameWithOrWithoutARenderer) {
  const std::vector<std::string> unknown{"noSuchSprite"};
  Engine headless{Engine::Options{}};
  EXPECT_THROW(ReadSpritesAhead(headless.resources(), unknown), MissingResource);
  RenderFixture drawn;
  EXPECT_THROW(ReadSpritesAhead(drawn.engine.resources(), unknown), MissingResource);
}

}  // namespace
}  // namespace engine::testing
