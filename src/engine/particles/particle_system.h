#pragma once
// A particle effect on a scene object: a fixed pool of particles emitted at a
// rate and in bursts, moved on the game clock (timeScale 0 freezes them) and
// drawn by the renderer as one sprite quad each. Headless it only simulates.
// Random picks come from the engine's seeded effects stream, so runs repeat
// and play does not depend on what effects run.
#include <span>
#include <string_view>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/scene/graphic.h"

namespace engine {

struct Particle {
  Vec2 position;  // in the simulation space
  Vec2 velocity;  // units per second
  float rotation = 0;         // degrees
  float angularVelocity = 0;  // degrees per second
  float size = 0;             // at birth, units
  float age = 0, lifetime = 0;  // seconds
  Color color;                // at birth
};

class ParticleSystem : public Graphic {
 public:
  ParticleSystem();

  // Replaces every setting and empties the pool, sized to maxParticles; stops.
  void Configure(const ParticleSettings& settings);
  // Configures from the preset resource of that name (assets/fx/<name>.json).
  // Throws MissingResource or std::runtime_error naming the preset.
  void Load(std::string_view preset);
  const ParticleSettings& settings() const { return settings_; }
  // Colours can change while particles live (a trail recoloured per vehicle).
  void SetColorOverLife(Gradient gradient) { settings_.colorOverLife = std::move(gradient); }

  // Starts emitting from the start of a cycle, unless emitting already; a
  // celebration does not start while the engine's motion is reduced.
  // withChildren: also the systems on objects below this one, hidden ones too.
  void Play(bool withChildren = true);
  // Stops emitting; living particles play out.
  void Stop(bool withChildren = true);
  // Removes every living particle; emission goes on if it was on.
  void Clear(bool withChildren = true);
  // From Play until Stop, or until a one-shot's cycle is over and its last particle gone.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }

  // Advances by seconds of game time; the per-frame hook does it with the frame's delta.
  void Simulate(double seconds);
  void Update() override;

  // Living particles, oldest first.
  std::span<const Particle> particles() const { return {pool_.data(), alive_}; }
  // How a particle looks now: tint × start colour × colour over life; size × size over life.
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

 private:
  template <class Action>
  void ForEach(bool withChildren, Action action);
  // Idle (nothing emitting, nothing alive) costs the frame walk nothing.
  void RestWhileIdle() { SetResting(!emitting_ && alive_ == 0); }
  void Age(float seconds);
  int DueCount(double from, double to) const;
  void Emit(int count);

  ParticleSettings settings_;
  std::vector<Particle> pool_;  // capacity fixed by Configure
  std::size_t alive_ = 0;
  double time_ = 0;  // seconds since Play
  // The drag's decay over a step of dragSeconds_: frames mostly share one length.
  float dragSeconds_ = -1, dragKeep_ = 1;
  bool playing_ = false, emitting_ = false;
};

}  // namespace engine
