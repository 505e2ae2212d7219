// Stepping: every tween in start order, with one switch for what it writes
// instead of a call through a pointer, so a step stays a pass over flat
// records. Only value tweens and update actions call back.
#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/tween/tween_engine.h"

namespace engine {
namespace {

// Exact at both ends, so a finished tween lands on its target.
float Mix(float from, float to, float eased) { return from * (1 - eased) + to * eased; }

Color Mix(Color from, Color to, float eased) {
  return {Mix(from.r, to.r, eased), Mix(from.g, to.g, eased), Mix(from.b, to.b, eased), Mix(from.a, to.a, eased)};
}

// One world coordinate; the others stay where they are.
void SetWorld(float Vec3::*axis, Transform& transform, float value) {
  Vec3 position = transform.position();
  position.*axis = value;
  transform.SetPosition(position);
}

template <class G>
Color FirstColor(const GameObject& root) {
  const G* graphic = root.GetComponentInChildren<G>(true);
  return graphic ? graphic->color : Color{};
}

// Walked every step: descendants may come and go while the tint runs.
template <class G>
void Paint(const GameObject& object, Color color) {
  for (const auto& component : object.components())
    if (auto* graphic = dynamic_cast<G*>(component.get())) graphic->color = color;
  for (const GameObject* child : object.children()) Paint<G>(*child, color);
}

}  // namespace

// Kept short enough to inline into the step loop: the common writes are a
// store, and whatever can call back (heavier writes, update actions) or ends
// the tween is out of line, so the loop keeps its values in registers.
inline TweenEngine::Outcome TweenEngine::Apply(Motion& m) {
  if (m.progress >= 1) EndPasses(m);
  const float eased = Evaluate(m.ease, m.flags & kBackward ? 1 - m.progress : m.progress);
  switch (m.property) {
    case Property::Scale: {
      const float scale = Mix(m.from, m.to, eased);
      m.target.transform->localScale = {scale, scale, 0};
      break;
    }
    case Property::Alpha: m.target.graphic->color.a = Mix(m.from, m.to, eased); break;
    case Property::None: break;
    default: return Report(m, eased, Write(SlotOf(m), eased));
  }
  if (m.flags & kHasUpdate) return Report(m, eased, false);
  return m.flags & kLastPass ? Outcome::Completed : Outcome::Running;
}

TweenEngine::Outcome TweenEngine::Report(Motion& m, float eased, bool calledBack) {
  // Only callbacks can end a tween during its own step.
  if (calledBack || (m.flags & kHasUpdate)) {
    if ((m.flags & kHasUpdate) && m.state == State::Running) actions_[SlotOf(m)].onUpdate(eased);
    if (m.state != State::Running) return Outcome::Ended;
  }
  return m.flags & kLastPass ? Outcome::Completed : Outcome::Running;
}

void TweenEngine::Step(double deltaTime) {
  const float dt = static_cast<float>(deltaTime);
  ++busy_;
  // Tweens started by this step's callbacks sit past `count`; they begin next step.
  const std::size_t count = active_.size();
  // Neither list moves during a step (the pool is not resized, the active list
  // has room for every start), so their places are kept out of the loop.
  const std::uint32_t* const active = active_.data();
  Motion* const motions = motions_.data();
  bool ended = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = active[i];
    Motion& m = motions[slot];
    Outcome outcome = Outcome::Ended;
    if (m.state == State::Running) {
      m.progress += dt * m.rate;
      outcome = Apply(m);
    } else if (m.state == State::Waiting) {
      outcome = Wait(slot, dt) ? Apply(m) : Outcome::Running;
    }
    if (outcome == Outcome::Running) continue;
    ended = true;
    End(i, outcome);
  }
  --busy_;
  if (ended || compactDue_) Compact();
}

void TweenEngine::End(std::size_t index, Outcome outcome) {
  const std::uint32_t slot = std::exchange(active_[index], Tween::kNoSlot);
  std::function<void()> done;
  if (outcome == Outcome::Completed) {
    done = std::exchange(actions_[slot].onComplete, nullptr);
    Retire(slot);
  }
  // Freed first, so a full pool has room for what the action starts.
  Release(slot);
  if (done) done();
}

bool TweenEngine::Wait(std::uint32_t slot, float dt) {
  Motion& m = motions_[slot];
  float& delayLeft = tags_[slot].delayLeft;
  delayLeft -= dt;
  if (delayLeft > 0) return false;
  // The part of the step after the delay counts; a zero-length pass is over at once.
  m.progress = m.rate == kInstant ? 1 : -delayLeft * m.rate;
  m.state = State::Running;
  Begin(slot);
  return true;
}

void TweenEngine::EndPasses(Motion& m) {
  // A zero-length pass takes one step; a long step may end several passes.
  const auto ended = m.rate == kInstant ? 1 : static_cast<std::int64_t>(std::min(m.progress, 1e9f));
  const bool last = m.passes >= 0 && m.passes <= ended;
  const std::int64_t turns = last ? std::max(m.passes - 1, 0) : ended;
  if ((m.flags & kPingPong) && (turns & 1)) m.flags ^= kBackward;
  if (last) {
    m.progress = 1;
    m.flags |= kLastPass;
    return;
  }
  if (m.passes > 0) m.passes -= static_cast<std::int32_t>(ended);
  // A zero-length pass stays complete; a timed one carries the rest of the step.
  if (m.rate != kInstant) m.progress -= static_cast<float>(ended);
}

void TweenEngine::Begin(std::uint32_t slot) {
  Motion& m = motions_[slot];
  switch (m.property) {
    case Property::MoveX: m.from = m.target.transform->position().x; break;
    case Property::MoveY: m.from = m.target.transform->position().y; break;
    case Property::Scale: m.from = m.target.transform->localScale.x; break;
    case Property::Alpha: m.from = m.target.graphic->color.a; break;
    case Property::Rotation:
      m.from = m.target.transform->localRotation.DegreesZ();
      m.to += m.from;  // turned by, not to
      break;
    case Property::ImageTint: colors_[slot].from = FirstColor<Image>(*m.target.object); break;
    case Property::TextTint: colors_[slot].from = FirstColor<Text>(*m.target.object); break;
    case Property::None:
    case Property::Value:
    case Property::ColorValue: break;
  }
}

bool TweenEngine::Write(std::uint32_t slot, float eased) {
  Motion& m = motions_[slot];
  switch (m.property) {
    case Property::MoveX: SetWorld(&Vec3::x, *m.target.transform, Mix(m.from, m.to, eased)); return false;
    case Property::MoveY: SetWorld(&Vec3::y, *m.target.transform, Mix(m.from, m.to, eased)); return false;
    case Property::Rotation:
      m.target.transform->localRotation = Quat::FromDegreesZ(Mix(m.from, m.to, eased));
      return false;
    case Property::ImageTint: Paint<Image>(*m.target.object, Mix(colors_[slot].from, colors_[slot].to, eased)); return false;
    case Property::TextTint: Paint<Text>(*m.target.object, Mix(colors_[slot].from, colors_[slot].to, eased)); return false;
    case Property::Value: actions_[slot].onValue(Mix(m.from, m.to, eased)); return true;
    case Property::ColorValue: actions_[slot].onColor(Mix(colors_[slot].from, colors_[slot].to, eased)); return true;
    case Property::Scale:
    case Property::Alpha:
    case Property::None: return false;  // written in Apply
  }
  return false;
}

}  // namespace engine
