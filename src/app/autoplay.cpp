#include "app/autoplay.h"

#include <cmath>

#include "app/press_target.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/scene/game_scene.h"
#include "traffic/car.h"

namespace app {
namespace {

constexpr float kHalfWidth = 2.7f, kHalfHeight = 4.8f;  // what the portrait screen shows
constexpr float kTouch = 0.5f;          // centre distance at which two vehicles meet
constexpr float kBrakeHorizon = 1.0f;   // seconds looked ahead before braking
constexpr float kClearHorizon = 1.6f;   // seconds of clear road a release needs
constexpr float kHazardHorizon = 2.2f;  // seconds clear of moving obstacles a release or a stop needs
constexpr float kHazardBrakeHorizon = 1.6f;  // seconds looked ahead for obstacles before braking
constexpr float kStoppingSeconds = 0.1f;     // a braked vehicle still rolls about this far
constexpr unsigned kTapSpacing = 6;     // frames between two taps on one vehicle
constexpr float kSameWay = 0.95f;       // cosine above which two headings are one stream's
constexpr float kStill = 1e-4f;
// A braked vehicle has lost most of its speed this many frames after the tap.
constexpr unsigned kBrakeCheckFrames = 6;
constexpr float kStoppedShare = 0.7f;
constexpr float kSettledShare = 0.1f;  // of its speed when tapped: a vehicle at a standstill

float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

bool SameWay(engine::Vec2 a, engine::Vec2 b) {
  const float lengths = std::sqrt(Dot(a, a) * Dot(b, b));
  return lengths > kStill && Dot(a, b) / lengths > kSameWay;
}

// Seconds until the vehicle at p moving at v reaches the other's path, or
// infinity when their paths do not cross ahead of it.
float TimeToCrossing(engine::Vec2 p, engine::Vec2 v, engine::Vec2 q, engine::Vec2 w) {
  const float denominator = Cross(v, w);
  if (std::fabs(denominator) < kStill) return INFINITY;
  const float s = Cross(q - p, w) / denominator;
  return s >= 0 ? s : INFINITY;
}

}  // namespace

float Autoplay::Conflict(const Seen& a, engine::Vec2 va, const Seen& b, engine::Vec2 vb, float horizon) {
  const engine::Vec2 p = b.position - a.position, v = vb - va;
  const float c = Dot(p, p) - kTouch * kTouch;
  // Close already: a meeting only while they still draw nearer.
  if (c < 0) return Dot(p, v) < 0 ? 0 : -1;
  const float a2 = Dot(v, v);
  if (a2 < kStill) return -1;
  const float b2 = 2 * Dot(p, v);
  const float discriminant = b2 * b2 - 4 * a2 * c;
  if (discriminant < 0) return -1;
  const float t = (-b2 - std::sqrt(discriminant)) / (2 * a2);
  return t >= 0 && t <= horizon ? t : -1;
}

bool Autoplay::TurnMeetsObstacle(const Seen& s) const {
  const TurnedPath turn = TurnFrom(*s.car, s.position);
  return hazards_.Meets(turn.from, turn.velocity, kHazardHorizon);
}

bool Autoplay::TurnIsClear(const Seen& s, const std::vector<Seen>& seen) const {
  if (TurnMeetsObstacle(s)) return false;
  const TurnedPath turn = TurnFrom(*s.car, s.position);
  const Seen turned{s.car, turn.from, turn.velocity};
  for (const Seen& other : seen)
    if (other.car != s.car &&
        Conflict(turned, turn.velocity, other, braked_.count(other.car) ? engine::Vec2{} : other.velocity,
                 kClearHorizon) >= 0)
      return false;
  return true;
}

void Autoplay::Press(engine::Vec2 at, std::vector<engine::PointerEvent>& out) {
  out.push_back({engine::PointerEvent::Kind::Down, at});
  out.push_back({engine::PointerEvent::Kind::Up, at});
}

void Autoplay::Decide(const engine::Scene& scene, std::vector<engine::PointerEvent>& out) {
  const PressTargets targets(scene, scene.engine().pointer());
  screens_.Decide(scene, targets, out);
  if (tutorial_.Decide(scene, targets, out)) return;
  // Game time stands still under a video or the help: the traffic waits, and so does the bot's memory of it.
  if (scene.engine().clock().timeScale == 0) return;
  ++frame_;
  engine::GameObject* board = scene.Find(game_scene::kGameBoard);
  engine::GameObject* camera = scene.Find(game_scene::kMainCamera);
  if (!board || !camera) return;
  const engine::Vec3 eye = camera->transform().position();
  std::vector<Car*> cars;
  board->GetComponentsInChildren(cars);
  std::vector<Seen> seen;
  std::map<const Car*, Braked> stillBraked;
  std::map<const Car*, engine::Vec2> stillUnstoppable;
  for (const Car* car : cars) {
    const engine::Vec3 at = car->transform().position();
    if (std::fabs(at.x - eye.x) > kHalfWidth || std::fabs(at.y - eye.y) > kHalfHeight) continue;
    const engine::Vec2 velocity = car->body->velocity();
    seen.push_back({car, {at.x, at.y}, velocity});
    // A vehicle that left the screen and came back is a new one.
    if (auto was = unstoppable_.find(car); was != unstoppable_.end()) {
      // Stopped after all (slowed by a bump): braked, as the tap meant it.
      if (Dot(velocity, velocity) < kSettledShare * kSettledShare * Dot(was->second, was->second))
        stillBraked[car] = {was->second, frame_ - kBrakeCheckFrames};
      else
        stillUnstoppable.insert(*was);
    }
    auto it = braked_.find(car);
    if (it == braked_.end()) continue;
    const Braked& b = it->second;
    const bool kept = frame_ - b.frame < kBrakeCheckFrames ||
                      Dot(velocity, velocity) < kStoppedShare * kStoppedShare * Dot(b.velocity, b.velocity);
    // One that turned instead has left the path it was braked for.
    if (kept) stillBraked.insert(*it);
    else if (SameWay(velocity, b.velocity)) stillUnstoppable[car] = b.velocity;
  }
  braked_ = std::move(stillBraked);
  unstoppable_ = std::move(stillUnstoppable);
  hazards_.Look(scene);

  auto heading = [&](const Seen& s) {
    auto it = braked_.find(s.car);
    return it == braked_.end() ? s.velocity : it->second.velocity;
  };
  auto moving = [&](const Seen& s) { return braked_.count(s.car) ? engine::Vec2{} : s.velocity; };
  auto tap = [&](const Seen& s) {
    unsigned& last = lastTap_[s.car];
    if (last != 0 && frame_ - last < kTapSpacing) return false;
    last = frame_;
    Press({s.position.x - eye.x, s.position.y - eye.y}, out);
    return true;
  };

  // Let go what has a clear road, at its full speed and on the way to it.
  for (const Seen& s : seen) {
    auto it = braked_.find(s.car);
    if (it == braked_.end()) continue;
    bool clear = true;
    for (const Seen& other : seen) {
      if (other.car == s.car || SameWay(it->second.velocity, heading(other))) continue;
      for (float share : {1.0f, 0.5f})
        if (Conflict(s, it->second.velocity * share, other, moving(other), kClearHorizon) >= 0) clear = false;
    }
    if (clear && hazards_.Meets(s.position, it->second.velocity, kHazardHorizon)) clear = false;
    if (clear && tap(s)) braked_.erase(it);
  }

  // Stop what is heading into an obstacle, where stopping keeps it clear; turn
  // one that turns when tapped, once the way it turns to is clear.
  for (const Seen& s : seen) {
    if (braked_.count(s.car) || unstoppable_.count(s.car)) continue;
    if (!hazards_.Meets(s.position, s.velocity, kHazardBrakeHorizon)) continue;
    if (TurnsWhenTapped(*s.car) ? !TurnIsClear(s, seen)
                                : hazards_.Meets(s.position + s.velocity * kStoppingSeconds, {}, kHazardHorizon))
      continue;
    if (tap(s)) braked_[s.car] = {s.velocity, frame_};
  }

  // Of two vehicles about to meet, stop the one that comes later.
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const Seen &a = seen[i], &b = seen[j];
      const bool aBraked = braked_.count(a.car) > 0, bBraked = braked_.count(b.car) > 0;
      if ((aBraked && bBraked) || SameWay(heading(a), heading(b))) continue;
      if (Conflict(a, moving(a), b, moving(b), kBrakeHorizon) < 0) continue;
      // A tap would turn this one into an obstacle rather than stop it.
      auto cannotStop = [&](const Seen& s) {
        return unstoppable_.count(s.car) > 0 || (TurnsWhenTapped(*s.car) && TurnMeetsObstacle(s));
      };
      const Seen* later = aBraked ? &b : bBraked ? &a : nullptr;
      if (!later) {
        const float ta = TimeToCrossing(a.position, a.velocity, b.position, b.velocity);
        const float tb = TimeToCrossing(b.position, b.velocity, a.position, a.velocity);
        later = ta > tb ? &a : &b;
        if (cannotStop(*later)) later = later == &a ? &b : &a;
      }
      if (braked_.count(later->car) == 0 && !cannotStop(*later) && tap(*later))
        braked_[later->car] = {later->velocity, frame_};
    }
}

}  // namespace app
