// The size a picture file states is the size its decoded pixels have: for
// every picture we ship, and for the header forms the decoder reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/resources/picture_decode.h"
#include "engine/resources/picture_size.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Gives nothing when decoding fails. Compared with a stated size, that counts as a difference, so
// a picture that cannot be decoded fails the test.
std::optional<Vec2> DecodedSize(const std::string& path) {
  const DecodedPicture picture = DecodePicture(path);
  if (!picture.pixels) return std::nullopt;
  return Vec2{static_cast<float>(picture.pixels->w), static_cast<float>(picture.pixels->h)};
}

TEST(PictureSizeTest, EveryShippedPictureStatesTheSizeItDecodesTo) {
  int pictures = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(Resources::DefaultRoot() / "sprites")) {
    const std::string path = entry.path().string();
    // Other files in the folder are skipped before the count, so they do not help to reach the
    // minimum below.
    if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
    ++pictures;
    const std::optional<Vec2> stated = StatedPixelSize(path);
    ASSERT_TRUE(stated) << path;
    EXPECT_EQ(stated, DecodedSize(path)) << path;
  }
  // Without a minimum, a folder with no pictures in it would pass with nothing checked.
  EXPECT_GT(pictures, 100);
}

struct HeaderCase {
  const char* name;
  const char* svg;
  bool stated;  // else the picture has to be decoded for its size
  // Lets GoogleTest print the case by name when it fails.
  friend std::ostream& operator<<(std::ostream& out, const HeaderCase& c) { return out << c.name; }
};

class SvgHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SvgHeaderTest, StatesTheDecodedSizeOrNothing) {
  const HeaderCase& c = GetParam();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zoomtown-" + std::string(c.name) + ".svg");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read. The rect carries a width and height of its own: a reader that looks past the svg tag
  // would state 4 × 4 for the ViewBoxOnly case, which must state nothing.
  std::ofstream(path) << c.svg << "<rect width=\"4\" height=\"4\" stroke-width=\"3\"/></svg>";
  const std::optional<Vec2> stated = StatedPixelSize(path.string());
  // Checked in both directions: stating a size for a form that needs decoding is as wrong as
  // missing one.
  EXPECT_EQ(stated.has_value(), c.stated);
  if (stated) {
    EXPECT_EQ(stated, DecodedSize(path.string()));
  }
  std::filesystem::remove(path);
}

// AfterAStrokeWidth must give 8 and not the 5 that ends in the same attribute name. The case names
// become part of the test names and of the file names, so they have to be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Forms, SvgHeaderTest,
    ::testing::Values(
        HeaderCase{"Whole", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)", true},
        HeaderCase{"RoundedUp", R"(<svg xmlns="http://www.w3.org/2000/svg" width="12.5" height="7.2">)",
                   true},
        HeaderCase{"Pixels", R"(<svg xmlns="http://www.w3.org/2000/svg" width='16px' height='9px'>)", true},
        HeaderCase{"AfterAStrokeWidth",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="5" width="8" height="6">)", true},
        HeaderCase{"Millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="10mm">)",
                   false},
        HeaderCase{"ViewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30">)", false}),
    [](const ::testing::TestParamInfo<HeaderCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
