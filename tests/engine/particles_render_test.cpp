// Particles on screen: ink where they are and nowhere else, in every space they can live in.
#include <ostream>

#include "engine/particles/particle_system.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"

namespace engine::testing {
namespace {

struct PlaceCase {
  const char* name;
  bool underCanvas;
  SimulationSpace space;
  Vec2 expected;  // frame units: where the emitter was at (−1, −2) when the particle was born, then moved to (1, −2)
  friend std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }
};

class ParticleRenderTest : public ::testing::TestWithParam<PlaceCase> {};

// The particle is born during the single Step, and the emitter moves only after it. A local
// particle must therefore be drawn at the new place, a world particle at the old one.
TEST_P(ParticleRenderTest, InkSitsWhereTheParticleIs) {
  const PlaceCase& c = GetParam();
  RenderFixture fixture;
  GameObject& emitter = c.underCanvas ? fixture.AddRect("emitter", {-1, -2}, {0.1f, 0.1f})
                                      : fixture.scene().CreateObject("emitter");
  if (!c.underCanvas) emitter.transform().SetLocalPosition({-1, -2, 0});
  ParticleSystem& system = emitter.AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.sprite = "whitePixel";
  // One particle at time 0 means that the bounds of all ink on the frame are the bounds of that
  // particle.
  settings.bursts = {{0, 1}};
  settings.size = {0.5f, 0.5f};
  settings.space = c.space;
  system.Configure(settings);
  system.Play();
  fixture.engine.Step({});
  // Under a canvas the place comes from the rect's anchored position, elsewhere from the
  // transform, so the move has to go through the matching one.
  if (c.underCanvas) emitter.rectTransform()->anchoredPosition = {1, -2};
  else emitter.transform().SetLocalPosition({1, -2, 0});
  // Drawn with no Step in between: the move has to show up through drawing alone, not through
  // another simulation step.
  fixture.Draw();
  const Ink ink = fixture.FindInk();
  const Vec2 centre = fixture.renderer->viewport().ToPixels(c.expected);
  EXPECT_NEAR(ink.width(), 50, 2);  // 0.5 units at 100 pixels a unit, and nothing else
  EXPECT_NEAR(ink.height(), 50, 2);
  // The two possible places are 2 units, or 200 pixels, apart, so a tolerance of 2 pixels cannot
  // confuse them.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, centre.x, 2);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, centre.y, 2);
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleRenderTest,
                         ::testing::Values(PlaceCase{"WorldObjectLocal", false, SimulationSpace::Local, {1, -2}},
                                           PlaceCase{"WorldObjectWorld", false, SimulationSpace::World, {-1, -2}},
                                           PlaceCase{"CanvasLocal", true, SimulationSpace::Local, {1, -2}},
                                           PlaceCase{"CanvasWorld", true, SimulationSpace::World, {-1, -2}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(ParticleRenderInkTest, ColourOverLifeReachesThePixels) {
  RenderFixture fixture;
  ParticleSystem& system = fixture.scene().CreateObject("emitter").AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.sprite = "whitePixel";
  settings.bursts = {{0, 1}};
  settings.size = {1, 1};
  // One colour key and one alpha key, both at time 0: red, with its alpha of 0.5 taken from the
  // separate alpha list.
  settings.colorOverLife = {{{0, {1, 0, 0, 1}}}, {{0, 0.5f}}};
  system.Configure(settings);
  system.Play();
  fixture.engine.Step({});
  fixture.Draw();
  // Red gives 255 · 0.5 = 127.5, rounded to 128, and the blue behind keeps the same share; the
  // frame itself stays opaque at 255.
  EXPECT_TRUE(Near(fixture.At({0, 0}), {128, 0, 128, 255}));  // half-transparent red over the blue
}

}  // namespace
}  // namespace engine::testing
