// The cash line that flashes on a crossing and the danger arrow that warns of
// a train must not be taken for each other by a player with a colour-vision
// deficiency. Their colours are read from the sprites, seen through a
// simulation of each common dichromacy, and compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <string>

#include "engine/resources/resources.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

// Machado, Oliveira and Fernandes 2009, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency" (IEEE TVCG 15(6)), severity 1.0:
// matrices on linear RGB.
struct Deficiency {
  const char* name;
  Matrix simulation;
};
const Deficiency kDeficiencies[] = {
    {"NormalVision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"Protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"Deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"Tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Rgb Hex(const std::string& hex) {
  Rgb linear{};
  for (int i = 0; i < 3; ++i)
    linear[static_cast<std::size_t>(i)] =
        ToLinear(std::stoi(hex.substr(static_cast<std::size_t>(2 * i), 2), nullptr, 16) / 255.0);
  return linear;
}

Rgb Seen(const Matrix& m, const Rgb& c) {
  Rgb out{};
  for (std::size_t row = 0; row < 3; ++row)
    out[row] = std::clamp(m[row][0] * c[0] + m[row][1] * c[1] + m[row][2] * c[2], 0.0, 1.0);
  return out;
}

double Luminance(const Rgb& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

// CIELAB under D65 from linear sRGB.
Rgb Lab(const Rgb& c) {
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Sharma, Wu and Dalal 2005, "The CIEDE2000 Color-Difference Formula".
double Ciede2000(const Rgb& lab1, const Rgb& lab2) {
  constexpr double kPi = std::numbers::pi;
  const auto deg = [](double r) { return r * 180 / kPi; };
  const auto rad = [](double d) { return d * kPi / 180; };
  const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
  const double cMean7 = std::pow((c1 + c2) / 2, 7);
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
  const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
  const double cp1 = std::hypot(a1, lab1[2]), cp2 = std::hypot(a2, lab2[2]);
  const auto hue = [&](double b, double a) {
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = (cp1 == 0) ? 0 : hue(lab1[2], a1), h2 = (cp2 == 0) ? 0 : hue(lab2[2], a2);
  const double dL = lab2[0] - lab1[0], dC = cp2 - cp1;
  double dh = h2 - h1;
  if (cp1 * cp2 == 0) dh = 0;
  else if (dh > 180) dh -= 360;
  else if (dh < -180) dh += 360;
  const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2));
  const double lMean = (lab1[0] + lab2[0]) / 2, cpMean = (cp1 + cp2) / 2;
  double hMean = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::fabs(h1 - h2) <= 180) hMean /= 2;
    else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(hMean - 30)) + 0.24 * std::cos(rad(2 * hMean)) +
                   0.32 * std::cos(rad(3 * hMean + 6)) - 0.20 * std::cos(rad(4 * hMean - 63));
  const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
  const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
  const double cpMean7 = std::pow(cpMean, 7);
  const double rt = -2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7))) *
                    std::sin(rad(60 * std::exp(-std::pow((hMean - 275) / 25, 2))));
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                   rt * (dC / sc) * (dH / sh));
}

// The first colour the pattern captures in the sprite.
std::string SpriteColour(const char* sprite, const char* pattern) {
  std::ifstream file(engine::Resources::DefaultRoot() / "sprites" / "roads" / sprite);
  const std::string svg{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::smatch found;
  EXPECT_TRUE(std::regex_search(svg, found, std::regex(pattern))) << sprite;
  return found.size() > 1 ? found[1].str() : "000000";
}

TEST(ColourVision, TheCalculationMatchesPublishedPairs) {
  // Sharma et al. 2005, table 1, pairs 1 and 17.
  EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(Ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

class CashLineAndDangerArrow : public ::testing::TestWithParam<Deficiency> {};

// A just noticeable difference is about 2.3 in CIEDE2000; a flash seen for a
// moment out of the corner of the eye needs far more, so we ask for 20. The
// luminance contrast is held to 3:1, what WCAG 2.1 (1.4.11) asks of
// graphical objects, since brightness survives every dichromacy.
TEST_P(CashLineAndDangerArrow, StayApart) {
  const Deficiency& deficiency = GetParam();
  const char* cashPattern = R"re(offset="0.5" stop-color="#(\w{6})")re";
  const char* arrowPattern = R"re(<path[^>]*fill="#(\w{6})")re";
  const Rgb cash = Seen(deficiency.simulation, Hex(SpriteColour("lineHighligh.svg", cashPattern)));
  const Rgb arrow = Seen(deficiency.simulation, Hex(SpriteColour("dangerArrow.svg", arrowPattern)));
  EXPECT_GE(Ciede2000(Lab(cash), Lab(arrow)), 20);
  const double lighter = std::max(Luminance(cash), Luminance(arrow));
  const double darker = std::min(Luminance(cash), Luminance(arrow));
  EXPECT_GE((lighter + 0.05) / (darker + 0.05), 3);
}

INSTANTIATE_TEST_SUITE_P(Dichromacies, CashLineAndDangerArrow, ::testing::ValuesIn(kDeficiencies),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
