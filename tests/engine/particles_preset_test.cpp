// Effect presets as data: every shipped one loads, broken ones are refused by key.
#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/particles/particle_preset.h"
#include "engine/resources/resources.h"
#include "particles_fixture.h"

namespace engine {
namespace {

// Loads each entry under fx by its file stem, so the preset name handed to Load is the file name
// without its extension. One component takes all the presets in turn.
TEST(ParticlePresetTest, EveryShippedPresetLoadsAndConfiguresASystem) {
  Engine engine(Engine::Options{});
  ParticleSystem& system = engine.scene().CreateObject("fx").AddComponent<ParticleSystem>();
  int presets = 0;
  for (const auto& file : std::filesystem::directory_iterator(engine.resources().root() / "fx")) {
    const std::string name = file.path().stem().string();
    SCOPED_TRACE(name);
    // A preset that throws ends the test here, because the checks below would otherwise read
    // settings that did not come from this file.
    ASSERT_NO_THROW(system.Load(name));
    // Loading without an exception does not prove that the sprite exists, so the name is looked up
    // in the resources as well.
    EXPECT_TRUE(engine.resources().Has(system.settings().sprite)) << system.settings().sprite;
    ++presets;
  }
  // An empty directory would run no checks in the loop and pass; this lower bound makes it fail.
  EXPECT_GE(presets, 7);
}

// Parses straight from a string, so no engine or file is needed.
TEST(ParticlePresetTest, ReadsEveryKindOfValue) {
  const ParticleSettings s = ParseParticlePreset("sample", R"({
    "sprite": "fx_star", "duration": 0.5, "looping": false, "maxParticles": 12, "rateOverTime": 3,
    "bursts": [{"time": 0.25, "count": 4}], "lifetime": [0.5, 1], "speed": 2,
    "startColors": ["FF0000", "00FF0080"],
    "colorOverLife": {"colors": [[0, "0000FF"]], "alphas": [[0, 1], [1, 0]]},
    "sizeOverLife": [[0, 1], [1, 0.5]], "gravity": [0, -9], "drag": 2,
    "shape": {"box": [6, 0.1]}, "space": "world"})");
  EXPECT_EQ(s.sprite, "fx_star");
  EXPECT_EQ(s.duration, 0.5);
  EXPECT_FALSE(s.looping);
  EXPECT_EQ(s.maxParticles, 12);
  ASSERT_EQ(s.bursts.size(), 1u);
  EXPECT_EQ(s.bursts[0].count, 4);
  EXPECT_FLOAT_EQ(s.lifetime.max, 1);
  EXPECT_FLOAT_EQ(s.speed.min, 2);  // one number is min and max
  EXPECT_FLOAT_EQ(s.speed.max, 2);
  ASSERT_EQ(s.startColors.size(), 2u);
  // Eight hex digits carry alpha in the last pair: 80 is 128, hence 128 / 255. Six digits, as in
  // the colour key below, give alpha 1.
  EXPECT_EQ(s.startColors[1], (Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(s.colorOverLife.colorKeys.at(0).color, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(s.sizeOverLife.Evaluate(1), 0.5f);
  EXPECT_EQ(s.gravity, (Vec2{0, -9}));
  EXPECT_EQ(s.shape.kind, EmitShape::Kind::Box);
  EXPECT_EQ(s.shape.size, (Vec2{6, 0.1f}));
  EXPECT_EQ(s.space, SimulationSpace::World);
}

struct BadCase {
  const char* json;
  const char* named;  // what the message must point at
};

// Each case breaks one rule. The burst case shows that a burst time equal to the duration, 1 and
// 1, is already refused, and the last two show that a valid array and truncated text end in the
// same message.
TEST(ParticlePresetTest, RefusesBrokenPresetsNamingPresetAndKey) {
  const BadCase cases[] = {
      {R"({"lifetim": 1})", "lifetim: unknown key"},
      {R"({"lifetime": [2, 1]})", "lifetime: min is above max"},
      {R"({"lifetime": 0})", "lifetime: must be above 0"},
      {R"({"maxParticles": 0})", "maxParticles"},
      {R"({"speed": "fast"})", "speed"},
      {R"({"startColors": ["#FF0000"]})", "startColors"},
      {R"({"startColors": []})", "startColors"},
      {R"({"space": "screen"})", "space"},
      {R"({"shape": {"cone": 1}})", "shape"},
      {R"({"duration": 1, "bursts": [{"time": 1, "count": 3}]})", "bursts"},
      {R"({"sizeOverLife": [[1, 1], [0, 2]]})", "in order of time"},
      {R"([1, 2])", "not a JSON object"},
      {R"({"sprite": )", "not a JSON object"},
  };
  for (const BadCase& c : cases) {
    try {
      ParseParticlePreset("broken", c.json);
      // Reached only when the parser accepted the input. It records a failure without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("particle preset \"broken\""));
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.named)) << c.json;
    }
  }
}

TEST(ParticlePresetTest, UnknownPresetIsAMissingResource) {
  Engine engine(Engine::Options{});
  ParticleSystem& system = engine.scene().CreateObject("fx").AddComponent<ParticleSystem>();
  EXPECT_THROW(system.Load("fx_nothing"), MissingResource);
}

// Hands the settings over directly, without the parser, so Configure has to do its own checking.
// It reports with std::invalid_argument, where the parser uses std::runtime_error.
TEST(ParticlePresetTest, ConfigureRefusesUnusableSettings) {
  Engine engine(Engine::Options{});
  ParticleSystem& system = engine.scene().CreateObject("fx").AddComponent<ParticleSystem>();
  ParticleSettings settings;
  settings.maxParticles = -1;
  EXPECT_THROW(system.Configure(settings), std::invalid_argument);
}

}  // namespace
}  // namespace engine
