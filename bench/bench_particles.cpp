// 1000 living particles: one 1/60 s step of the simulation, and one
// software-rendered 540 × 960 frame of them off-screen, beside the same frame
// drawn by SDL's triangle filler. Per particle figures are in the counters.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"

namespace {

using namespace engine;

constexpr int kParticles = 1000;

// Everything a particle can do each step: fly, turn, fall, slow down.
ParticleSystem& Thousand(Engine& engine) {
  ParticleSettings settings;
  settings.sprite = "spark_dot";
  settings.maxParticles = kParticles;
  settings.bursts = {{0, kParticles}};
  settings.lifetime = {1e9f, 1e9f};
  settings.speed = {0.5f, 2};
  settings.size = {0.08f, 0.16f};
  settings.angularVelocity = {-90, 90};
  settings.gravity = {0, -0.5f};
  settings.drag = 0.5f;
  settings.shape = {EmitShape::Kind::Box, 0, {5, 9}};
  settings.colorOverLife = {{{0, {1, 0.8f, 0.2f, 1}}, {1, {1, 0.3f, 0.1f, 1}}}, {{0, 1}, {1, 0}}};
  ParticleSystem& system = engine.scene().CreateObject("fx").AddComponent<ParticleSystem>();
  system.Configure(settings);
  system.Play();
  system.Simulate(Clock::kStep);
  return system;
}

void PerParticle(benchmark::State& state) {
  // Seconds per particle, printed with an SI prefix ("12.3n" is 12.3 ns).
  state.counters["per_particle"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kParticles,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ParticlesStep(benchmark::State& state) {
  Engine engine(Engine::Options{});
  ParticleSystem& system = Thousand(engine);
  for (auto _ : state) {
    system.Simulate(Clock::kStep);
    benchmark::DoNotOptimize(system.particles().data());
  }
  if (system.particles().size() != kParticles) state.SkipWithError("particles died");
  PerParticle(state);
}
BENCHMARK(ParticlesStep);

// A frame as the headless game draws it, particles filled straight into the
// pixels, or (geometry) as without them: SDL's triangle filler; empty is the
// same frame with no particles, so that what the particles add is the
// difference, the frame's clear left out.
enum class Frame { Fill, Geometry, Empty };

void DrawFrames(benchmark::State& state, Frame frame) {
  Engine engine(Engine::Options{});
  engine.scene().CreateObject("Camera").AddComponent<Camera>();
  if (frame != Frame::Empty) {
    // Frozen in mid-life so the frame does not change between iterations.
    Thousand(engine).Simulate(1e8);
  }
  OffscreenTarget target;
  Renderer renderer(target.renderer(), engine.resources(), frame == Frame::Geometry ? nullptr : target.surface());
  renderer.Draw(engine.scene());  // loads the sprite
  for (auto _ : state) {
    renderer.Draw(engine.scene());
    SDL_RenderFlush(target.renderer());
  }
  PerParticle(state);
}
void ParticlesDraw(benchmark::State& state) { DrawFrames(state, Frame::Fill); }
void ParticlesDrawGeometry(benchmark::State& state) { DrawFrames(state, Frame::Geometry); }
void ParticlesDrawEmpty(benchmark::State& state) { DrawFrames(state, Frame::Empty); }
BENCHMARK(ParticlesDraw);
BENCHMARK(ParticlesDrawGeometry)->Name("ParticlesDraw/geometry");
BENCHMARK(ParticlesDrawEmpty)->Name("ParticlesDraw/emptyFrame");

}  // namespace
