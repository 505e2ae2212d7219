#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/particles/particle_preset.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// A particle or burst due within this much of a frame's end belongs to that
// frame: sums of 1/60 s steps miss whole seconds by a few ulps.
constexpr double kDueSlack = 1e-7;

float Pick(Random& random, FloatRange range) { return random.Range(range.min, range.max); }

Vec2 PickInShape(Random& random, const EmitShape& shape) {
  if (shape.kind == EmitShape::Kind::Box)
    return {(random.Value() - 0.5f) * shape.size.x, (random.Value() - 0.5f) * shape.size.y};
  // sqrt spreads points evenly over the disc rather than crowding the centre.
  const float distance = shape.radius * std::sqrt(random.Value());
  const float radians = random.Value() * 6.2831853f;
  return {distance * std::cos(radians), distance * std::sin(radians)};
}

// How many of first, first + period, first + 2 period, … (only first when
// period is 0) fall in [from, to).
int OccurrencesIn(double first, double period, double from, double to) {
  from -= kDueSlack, to -= kDueSlack;
  if (period <= 0) return first >= from && first < to ? 1 : 0;
  const double begin = std::max(0.0, std::ceil((from - first) / period));
  const double end = std::max(0.0, std::ceil((to - first) / period));
  return static_cast<int>(end - begin);
}

}  // namespace

ParticleSystem::ParticleSystem() {
  raycastTarget = false;  // effects never catch a tap meant for what lies beneath
  Configure(settings_);
}

void ParticleSystem::Configure(const ParticleSettings& settings) {
  if (const std::string problem = ProblemWith(settings); !problem.empty()) throw std::invalid_argument(problem);
  settings_ = settings;
  pool_.assign(static_cast<std::size_t>(settings_.maxParticles), Particle{});
  alive_ = 0;
  time_ = 0;
  dragSeconds_ = -1;
  playing_ = emitting_ = false;
  RestWhileIdle();
}

void ParticleSystem::Load(std::string_view preset) { Configure(LoadParticlePreset(engine().resources(), preset)); }

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  std::vector<ParticleSystem*> systems;
  gameObject().GetComponentsInChildren(systems, true);
  for (ParticleSystem* system : systems) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    if (system.settings_.celebration && system.engine().reducedMotion) return;
    if (!system.emitting_) system.time_ = 0;
    system.playing_ = system.emitting_ = true;
    system.RestWhileIdle();
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.playing_ = system.emitting_ = false;
    system.RestWhileIdle();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.alive_ = 0;
    system.playing_ = system.emitting_;
    system.RestWhileIdle();
  });
}

void ParticleSystem::Update() { Simulate(engine().clock().deltaTime); }

void ParticleSystem::Simulate(double seconds) {
  // Most effects wait for their moment; a pool vehicle carries four.
  if (seconds <= 0 || (!emitting_ && alive_ == 0)) return;
  Age(static_cast<float>(seconds));
  if (emitting_) {
    const double from = time_;
    time_ += seconds;
    if (!settings_.looping && time_ >= settings_.duration - kDueSlack) emitting_ = false;
    Emit(DueCount(from, settings_.looping ? time_ : std::min(time_, settings_.duration)));
  }
  if (!emitting_ && alive_ == 0) playing_ = false;
  RestWhileIdle();
}

void ParticleSystem::Age(float seconds) {
  if (seconds != dragSeconds_) {
    dragKeep_ = std::exp(-settings_.drag * seconds);
    dragSeconds_ = seconds;
  }
  const float keep = dragKeep_;
  const Vec2 pull = settings_.gravity * seconds;
  // Every particle moves in one straight pass; the few that died leave in a
  // second, which keeps the oldest first, so drawing order never jumps.
  bool anyDied = false;
  const auto dead = [](const Particle& p) { return p.age >= p.lifetime; };
  for (Particle& p : std::span(pool_.data(), alive_)) {
    p.age += seconds;
    anyDied |= dead(p);
    p.velocity = (p.velocity + pull) * keep;
    p.position = p.position + p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
  }
  if (anyDied) alive_ = static_cast<std::size_t>(std::remove_if(pool_.begin(), pool_.begin() + alive_, dead) - pool_.begin());
}

int ParticleSystem::DueCount(double from, double to) const {
  // Rate emission counts the particles due by each moment since Play, so no fraction is lost between frames.
  const double rate = settings_.rateOverTime;
  int count = static_cast<int>(std::floor(rate * to + kDueSlack) - std::floor(rate * from + kDueSlack));
  const double period = settings_.looping ? settings_.duration : 0;
  for (const Burst& burst : settings_.bursts) count += burst.count * OccurrencesIn(burst.time, period, from, to);
  return count;
}

void ParticleSystem::Emit(int count) {
  count = std::min(count, static_cast<int>(pool_.size() - alive_));
  if (count <= 0) return;
  // In world space a particle starts as the emitter's local one, carried into the world as it is now.
  const bool world = settings_.space == SimulationSpace::World;
  const Affine2 toWorld = world ? transform().WorldMatrix() : Affine2{};
  const float scale = std::sqrt(std::abs(toWorld.Determinant()));
  const float turn = world ? toWorld.RotationDegrees() : 0;
  Random& random = engine().effectsRandom();
  for (int i = 0; i < count; ++i) {
    Particle& p = pool_[alive_++];
    p.age = 0;
    p.lifetime = Pick(random, settings_.lifetime);
    const float speed = Pick(random, settings_.speed);
    const float radians = Pick(random, settings_.direction) * 0.017453292f;
    p.velocity = toWorld.ApplyVector({speed * std::cos(radians), speed * std::sin(radians)});
    p.size = Pick(random, settings_.size) * scale;
    p.rotation = Pick(random, settings_.rotation) + turn;
    p.angularVelocity = Pick(random, settings_.angularVelocity);
    const auto& colors = settings_.startColors;
    p.color = colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())))];
    p.position = toWorld.Apply(PickInShape(random, settings_.shape));
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return color * particle.color * settings_.colorOverLife.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * settings_.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

}  // namespace engine
