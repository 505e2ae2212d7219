#pragma once
// An engine with one emitter object, whole frames of 1/60 s, and settings
// that change nothing unless a test asks: no emission, particles that stand
// still and outlive the test, a pool too big to matter.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

inline engine::ParticleSettings StillSettings() {
  engine::ParticleSettings settings;
  settings.maxParticles = 1000;
  settings.lifetime = {100, 100};
  return settings;
}

class ParticlesFixture : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }
  // Configures the emitter's system and plays it.
  engine::ParticleSystem& Start(const engine::ParticleSettings& settings) {
    system.Configure(settings);
    system.Play();
    return system;
  }
  int Count() const { return static_cast<int>(system.particles().size()); }

  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& emitter = engine.scene().CreateObject("emitter");
  engine::ParticleSystem& system = emitter.AddComponent<engine::ParticleSystem>();
};
