// The pool: slots, handles, options and cancellation. Starting each kind of
// tween is in tween_kinds.cpp, stepping in tween_step.cpp.
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

TweenEngine::TweenEngine(std::size_t capacity) { SetCapacity(capacity); }

TweenEngine::~TweenEngine() = default;

// A refusal comes before anything changes. Step keeps raw pointers into motions_ and active_, so
// no resize may happen while busy_ is above 0.
void TweenEngine::SetCapacity(std::size_t capacity) {
  const bool inUse = std::any_of(active_.begin(), active_.end(), [&](std::uint32_t slot) { return slot >= capacity; });
  if (busy_ > 0 || inUse) {
    log::Warning("tween pool not resized to " + std::to_string(capacity) + " while its tweens need it");
    return;
  }
  motions_.resize(capacity);
  tags_.resize(capacity);
  actions_.resize(capacity);
  colors_.resize(capacity);
  free_.clear();
  free_.reserve(capacity);
  // Counts down so that pop_back hands out the lowest slot first: a new pool of 3 lists 2, 1, 0
  // and slot 0 is taken first.
  for (std::size_t slot = capacity; slot-- > 0;)
    if (motions_[slot].state == State::Free) free_.push_back(static_cast<std::uint32_t>(slot));
  // A slot freed during a step may start a new tween before the step drops
  // its old entry, so the list can briefly hold up to twice the pool.
  active_.reserve(2 * capacity);
}

Tween TweenEngine::Start(Property property, const GameObject* owner, Target target, float from, float to,
                         float duration) {
  if (free_.empty()) {
    log::Warning("tween refused: all " + std::to_string(capacity()) + " tween slots are in use");
    return {};
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  const std::uint32_t serial = nextSerial_;
  nextSerial_ = nextSerial_ == INT_MAX ? 1 : nextSerial_ + 1;  // ids stay positive ints
  // Assigning the whole record clears the last tween's ease, passes, flags and progress. A
  // duration of 0.5 gives a rate of 2 passes a second; zero, negative or NaN gives kInstant.
  motions_[slot] = {.target = target,
                    .from = from,
                    .to = to,
                    .rate = duration > 0 ? std::min(1 / duration, kInstant) : kInstant,
                    .property = property,
                    .state = State::Waiting};
  tags_[slot] = {.owner = owner, .serial = serial};
  active_.push_back(slot);
  ++live_;
  return {slot, serial};
}

bool TweenEngine::Alive(std::uint32_t slot) const {
  if (slot >= motions_.size()) return false;
  const State state = motions_[slot].state;
  return state == State::Waiting || state == State::Running;
}

TweenEngine::Motion* TweenEngine::Find(Tween tween) {
  return Alive(tween.slot) && tags_[tween.slot].serial == tween.serial ? &motions_[tween.slot] : nullptr;
}

const TweenEngine::Motion* TweenEngine::Find(Tween tween) const { return const_cast<TweenEngine*>(this)->Find(tween); }

void TweenEngine::SetEase(Tween tween, Ease ease) {
  if (Motion* motion = Find(tween)) motion->ease = ease;
}

// A negative delay counts as none. Only a waiting tween reads the value, so setting it once the
// tween has begun changes nothing.
void TweenEngine::SetDelay(Tween tween, float seconds) {
  if (Find(tween)) tags_[tween.slot].delayLeft = std::max(seconds, 0.0f);
}

// 0 plays a single pass, unless a later SetPingPong makes it endless. A count of 3 holds whether
// it is set before or after SetPingPong.
void TweenEngine::SetLoops(Tween tween, int passes) {
  if (Motion* motion = Find(tween)) motion->passes = passes;
}

void TweenEngine::SetPingPong(Tween tween) {
  Motion* motion = Find(tween);
  if (!motion) return;
  motion->flags |= kPingPong;
  if (motion->passes == 0) motion->passes = -1;
}

void TweenEngine::SetOnComplete(Tween tween, std::function<void()> action) {
  if (Find(tween)) actions_[tween.slot].onComplete = std::move(action);
}

// Flag and action must change together: Report calls onUpdate on the flag alone, without testing
// for an empty function.
void TweenEngine::SetOnUpdate(Tween tween, std::function<void(float)> action) {
  Motion* motion = Find(tween);
  if (!motion) return;
  // The step looks at the flag, not at the cold record.
  if (action) motion->flags |= kHasUpdate;
  else motion->flags &= ~kHasUpdate;
  actions_[tween.slot].onUpdate = std::move(action);
}

// onValue and onColor stay, so a value tween keeps reporting.
void TweenEngine::ClearCallbacks(Tween tween) {
  SetOnComplete(tween, nullptr);
  SetOnUpdate(tween, nullptr);
}

bool TweenEngine::IsRunning(Tween tween) const { return Find(tween) != nullptr; }

// The handle of an ended tween still yields its id; FromId then finds nothing for it.
int TweenEngine::IdOf(Tween tween) const { return tween.started() ? static_cast<int>(tween.serial) : 0; }

Tween TweenEngine::FromId(int id) const {
  if (id <= 0) return {};
  // Cancelling by id is rare; a pass over the running tweens is cheap enough.
  for (const std::uint32_t slot : active_) {
    if (Alive(slot) && tags_[slot].serial == static_cast<std::uint32_t>(id)) return {slot, tags_[slot].serial};
  }
  return {};
}

// While busy_ is raised, a kill made by the completion action only marks its tween dead and notes
// that compaction is due, so the active list does not shift under a caller still walking it.
void TweenEngine::Kill(Tween tween, bool fireOnComplete) {
  if (!Find(tween)) return;
  ++busy_;
  Finish(tween.slot, fireOnComplete);
  --busy_;
  Compact();
}

void TweenEngine::KillAll(const GameObject& object, bool fireOnComplete) {
  ++busy_;
  // Tweens that completion actions start on the object are left running.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = active_[i];
    // Checked for each entry in turn, since an earlier completion action may already have ended
    // this tween; it is then skipped.
    if (Alive(slot) && tags_[slot].owner == &object) Finish(slot, fireOnComplete);
  }
  --busy_;
  Compact();
}

void TweenEngine::Retire(std::uint32_t slot) {
  motions_[slot].state = State::Dead;
  --live_;
}

void TweenEngine::Finish(std::uint32_t slot, bool fireOnComplete) {
  // Retired before the action runs, so killing the same handle from inside it finds nothing and
  // live_ drops only once.
  Retire(slot);
  if (!fireOnComplete) return;
  // Taken out first: the action may kill or start tweens.
  if (auto done = std::exchange(actions_[slot].onComplete, nullptr)) done();
}

void TweenEngine::Release(std::uint32_t slot) {
  motions_[slot].state = State::Free;
  // Start does not clear the actions, so without this the slot's next tween would inherit them.
  actions_[slot] = Actions{};
  free_.push_back(slot);
}

void TweenEngine::Compact() {
  if (busy_ > 0) {
    compactDue_ = true;
    return;
  }
  compactDue_ = false;
  std::size_t kept = 0;
  // Survivors slide down in order, because Step's start order is the order of this list: 4,
  // kNoSlot, 2 (dead), 7 becomes 4, 7 and slot 2 is freed.
  for (const std::uint32_t slot : active_) {
    // End has already released this entry's slot, which may by now carry a new tween further along
    // the list.
    if (slot == Tween::kNoSlot) continue;
    if (motions_[slot].state == State::Dead) Release(slot);
    else active_[kept++] = slot;
  }
  active_.resize(kept);
}

}  // namespace engine
