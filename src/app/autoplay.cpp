#include "app/autoplay.h"

#include <algorithm>
#include <cmath>

#include "app/press_target.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/scene/game_scene.h"
#include "traffic/car.h"
#include "traffic/car_spawn.h"

namespace app {
namespace {

constexpr float kHalfWidth = 2.7f, kHalfHeight = 4.8f;  // what the portrait screen shows
// Room kept from a vehicle held still: it waits its own turn, so a release need
// only clear its body, or two held side by side at a crossing wait for each other.
constexpr float kStandingMargin = 0.03f;
constexpr float kSampleSeconds = 1.0f / 30;
constexpr float kBrakeHorizon = 1.0f;   // seconds looked ahead before braking
constexpr float kFollowHorizon = 0.5f;  // seconds looked ahead before running up behind a braked vehicle
constexpr float kClearHorizon = 1.6f;   // seconds of clear road a release needs
constexpr float kHazardHorizon = 2.2f;  // seconds clear of moving obstacles a release or a stop needs
constexpr float kHazardBrakeHorizon = 1.6f;  // seconds looked ahead for obstacles before braking
constexpr float kHazardMargin = 0.2f;        // room kept between a vehicle's body and an obstacle
constexpr float kStoppingSeconds = 0.1f;     // a braked vehicle still rolls about this far
constexpr float kIcedStoppingSeconds = 1.0f;  // and on ice, where it slides
constexpr unsigned kTapSpacing = 6;     // frames between two taps on one vehicle
constexpr float kSameWay = 0.95f;       // cosine above which two headings are one stream's
constexpr float kStill = 1e-4f;
// A braked vehicle has lost most of its speed this many frames after the tap.
constexpr unsigned kBrakeCheckFrames = 6;
constexpr float kStoppedShare = 0.7f;
constexpr float kIcedStoppedShare = 0.95f;  // on ice it has only begun to slow by then
constexpr float kSettledShare = 0.1f;  // of its speed when tapped: a vehicle at a standstill
constexpr float kGatheredShare = 0.9f;  // of its speed before the brake: a released vehicle under way again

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

float StoppedShare(const Car& car) {
  return car.spawnData && car.spawnData->icedRoad ? kIcedStoppedShare : kStoppedShare;
}

float StoppingSeconds(const Car& car) {
  return car.spawnData && car.spawnData->icedRoad ? kIcedStoppingSeconds : kStoppingSeconds;
}

}  // namespace

float Autoplay::Conflict(const Seen& a, engine::Vec2 va, const Seen& b, engine::Vec2 vb, float horizon,
                         float margin) {
  // Close already: a meeting only while they still draw nearer.
  if (Overlap(a.box, b.box, margin)) return Dot(b.position - a.position, vb - va) < 0 ? 0 : -1;
  const engine::Vec2 v = vb - va;
  if (Dot(v, v) < kStill) return -1;
  for (float t = kSampleSeconds; t <= horizon; t += kSampleSeconds)
    if (Overlap(a.box.Moved(va * t), b.box.Moved(vb * t), margin)) return t;
  return -1;
}

bool Autoplay::StopsClear(const Seen& s, const Seen& other) {
  const engine::Vec2 rest = s.velocity * StoppingSeconds(*s.car);
  const Seen stopped{s.car, s.position + rest, {}, s.box.Moved(rest)};
  return Conflict(stopped, {}, other, other.velocity, kBrakeHorizon) < 0;
}

bool Autoplay::TurnMeetsObstacle(const Seen& s) const {
  const TurnedPath turn = TurnFrom(*s.car, s.position);
  return hazards_.Meets(s.box.Moved(turn.from - s.position, turn.velocity), turn.velocity, kHazardMargin,
                        kHazardHorizon);
}

bool Autoplay::TurnIsClear(const Seen& s, const std::vector<Seen>& seen) const {
  if (TurnMeetsObstacle(s)) return false;
  const TurnedPath turn = TurnFrom(*s.car, s.position);
  const Seen turned{s.car, turn.from, turn.velocity, s.box.Moved(turn.from - s.position, turn.velocity)};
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
    seen.push_back({car, {at.x, at.y}, velocity, BoxOf(*car)});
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
    const float share = StoppedShare(*car);
    const bool kept = frame_ - b.frame < kBrakeCheckFrames ||
                      Dot(velocity, velocity) < share * share * Dot(b.velocity, b.velocity);
    // One that turned instead has left the path it was braked for.
    if (kept) stillBraked.insert(*it);
    else if (SameWay(velocity, b.velocity)) stillUnstoppable[car] = b.velocity;
  }
  braked_ = std::move(stillBraked);
  unstoppable_ = std::move(stillUnstoppable);
  // One let go is judged at the speed it is gathering, until it has most of it.
  std::map<const Car*, engine::Vec2> stillReleasing;
  for (const Seen& s : seen)
    if (auto it = releasing_.find(s.car); it != releasing_.end() && !braked_.count(s.car) &&
                                          Dot(s.velocity, s.velocity) < kGatheredShare * kGatheredShare *
                                                                              Dot(it->second, it->second))
      stillReleasing.insert(*it);
  releasing_ = std::move(stillReleasing);
  hazards_.Look(scene);

  // A vehicle at a standstill still faces the way it went.
  auto heading = [&](const Seen& s) {
    auto it = braked_.find(s.car);
    if (it != braked_.end()) return it->second.velocity;
    return Dot(s.velocity, s.velocity) > kStill ? s.velocity : s.box.along;
  };
  auto moving = [&](const Seen& s) {
    if (braked_.count(s.car)) return engine::Vec2{};
    auto it = releasing_.find(s.car);
    return it == releasing_.end() ? s.velocity : it->second;
  };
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
      if (other.car == s.car) continue;
      // Of its own stream only what it would run up behind holds it.
      if (SameWay(it->second.velocity, heading(other))) {
        if (Dot(other.position - s.position, it->second.velocity) > 0 &&
            Conflict(s, it->second.velocity, other, moving(other), kFollowHorizon) >= 0)
          clear = false;
        continue;
      }
      const float margin = braked_.count(other.car) ? kStandingMargin : kTouchMargin;
      for (float share : {1.0f, 0.5f})
        if (Conflict(s, it->second.velocity * share, other, moving(other), kClearHorizon, margin) >= 0)
          clear = false;
    }
    if (clear && hazards_.Meets(s.box, it->second.velocity, kHazardMargin, kHazardHorizon)) clear = false;
    if (clear && tap(s)) {
      releasing_[s.car] = it->second.velocity;
      braked_.erase(it);
    }
  }

  // Stop what is heading into an obstacle, where stopping keeps it clear; turn
  // one that turns when tapped, once the way it turns to is clear.
  for (const Seen& s : seen) {
    if (braked_.count(s.car) || unstoppable_.count(s.car)) continue;
    if (!hazards_.Meets(s.box, moving(s), kHazardMargin, kHazardBrakeHorizon)) continue;
    if (TurnsWhenTapped(*s.car) ? !TurnIsClear(s, seen)
                                : hazards_.Meets(s.box.Moved(s.velocity * StoppingSeconds(*s.car)), {},
                                                 kHazardMargin, kHazardHorizon))
      continue;
    if (tap(s)) braked_[s.car] = {s.velocity, frame_};
  }

  // Hold what runs up behind a braked or slower vehicle of its own stream, before it pushes that one on.
  for (const Seen& s : seen) {
    if (braked_.count(s.car) || unstoppable_.count(s.car) || TurnsWhenTapped(*s.car)) continue;
    for (const Seen& ahead : seen) {
      if (ahead.car == s.car || !SameWay(s.velocity, heading(ahead))) continue;
      if (Dot(ahead.position - s.position, s.velocity) <= 0) continue;
      if (Conflict(s, s.velocity, ahead, moving(ahead), kFollowHorizon) < 0) continue;
      if (tap(s)) braked_[s.car] = {s.velocity, frame_};
      break;
    }
  }

  // Of two vehicles about to meet, stop the one that comes later.
  for (std::size_t i = 0; i < seen.size(); ++i)
    for (std::size_t j = i + 1; j < seen.size(); ++j) {
      const Seen &a = seen[i], &b = seen[j];
      const bool aBraked = braked_.count(a.car) > 0, bBraked = braked_.count(b.car) > 0;
      if ((aBraked && bBraked) || SameWay(heading(a), heading(b))) continue;
      // What slides on ice when braked has to be braked that much sooner.
      const float slide = std::max(StoppingSeconds(*a.car), StoppingSeconds(*b.car)) - kStoppingSeconds;
      const float margin = aBraked || bBraked ? kStandingMargin : kTouchMargin;  // as the release judged it
      if (Conflict(a, moving(a), b, moving(b), kBrakeHorizon + slide, margin) < 0) continue;
      // A tap would turn this one into an obstacle rather than stop it.
      auto cannotStop = [&](const Seen& s) {
        return unstoppable_.count(s.car) > 0 || (TurnsWhenTapped(*s.car) && TurnMeetsObstacle(s));
      };
      const Seen* later = aBraked ? &b : bBraked ? &a : nullptr;
      // Braked where it would still stand in the way of one braked already, it had better drive on through.
      if (later && !StopsClear(*later, later == &a ? b : a)) continue;
      if (!later) {
        const float ta = TimeToCrossing(a.position, a.velocity, b.position, b.velocity);
        const float tb = TimeToCrossing(b.position, b.velocity, a.position, a.velocity);
        later = ta > tb ? &a : &b;
        const Seen* sooner = later == &a ? &b : &a;
        // A long vehicle may already stand in the other's way where it would come to rest.
        if (cannotStop(*later) || (!StopsClear(*later, *sooner) && StopsClear(*sooner, *later)))
          later = sooner;
      }
      if (braked_.count(later->car) == 0 && !cannotStop(*later) && tap(*later))
        braked_[later->car] = {later->velocity, frame_};
    }
}

}  // namespace app
