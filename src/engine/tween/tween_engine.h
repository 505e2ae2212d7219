#pragma once
// Tweens of scene objects and of plain values on the game clock. The pool has
// a fixed size, set at start: when every slot is taken a new tween is refused
// with a warning, the pool never grows by itself. Tweens step in the order
// they were started, so of two tweens on one property the later one is seen.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class Graphic;
class Transform;

class TweenEngine {
 public:
  explicit TweenEngine(std::size_t capacity);
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Start values are read when the tween begins (after its delay). Every
  // object tween ends with its object.
  Tween MoveX(GameObject& object, float worldX, float duration);
  Tween MoveY(GameObject& object, float worldY, float duration);
  // Local scale to (scale, scale, 0).
  Tween Scale(GameObject& object, float scale, float duration);
  // Alpha of the object's own Image or Text; without one the tween only keeps time.
  Tween FadeImage(GameObject& object, float alpha, float duration);
  Tween FadeText(GameObject& object, float alpha, float duration);
  // Turns the local rotation about z by that many degrees.
  Tween RotateBy(GameObject& object, float degrees, float duration);
  // Every Image (or Text) of the object and its descendants, from the
  // colour of the first one found.
  Tween TintImages(GameObject& object, Color color, float duration);
  Tween TintTexts(GameObject& object, Color color, float duration);
  // Value tweens report each step's value. The owner (may be null) is the
  // object whose kill or destruction ends them.
  Tween Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> onValue);
  Tween ColorValue(GameObject* owner, Color from, Color to, float duration, std::function<void(Color)> onValue);
  // Runs the call once, `seconds` from now.
  Tween DelayedCall(float seconds, std::function<void()> call);

  // Options take effect before the tween's first step. A handle that is
  // unstarted or whose tween has ended is ignored.
  void SetEase(Tween tween, Ease ease);
  void SetDelay(Tween tween, float seconds);
  // Passes to play, a ping-pong pass being one way; negative plays for ever.
  // More than one pass restarts from the start value unless it ping-pongs.
  void SetLoops(Tween tween, int passes);
  // Alternate passes run back; with no pass count set it swings for ever.
  void SetPingPong(Tween tween);
  void SetOnComplete(Tween tween, std::function<void()> action);
  // Called every step with the eased fraction (0 at the start, 1 at the target).
  void SetOnUpdate(Tween tween, std::function<void(float)> action);
  void ClearCallbacks(Tween tween);

  // True from the start until the tween ends, its delay included.
  bool IsRunning(Tween tween) const;
  // A positive number naming the tween; 0 for an unstarted handle.
  int IdOf(Tween tween) const;
  // The running tween with that id, or an unstarted handle.
  Tween FromId(int id) const;

  void Kill(Tween tween, bool fireOnComplete = false);
  void KillById(int id) { Kill(FromId(id)); }
  // Every tween owned by the object; completion actions run first if asked.
  void KillAll(const GameObject& object, bool fireOnComplete);

  void Step(double deltaTime);

  // Resizes the pool, keeping what runs; refused (with a warning) during a
  // step or when a slot past the new size is in use.
  void SetCapacity(std::size_t capacity);
  std::size_t capacity() const { return motions_.size(); }
  std::size_t activeCount() const { return live_; }

 private:
  enum class Property : std::uint8_t { None, MoveX, MoveY, Scale, Alpha, Rotation, ImageTint, TextTint, Value, ColorValue };
  // Waiting until its delay is over; Dead once ended, until its slot is freed.
  enum class State : std::uint8_t { Free, Waiting, Running, Dead };
  enum Flag : std::uint8_t { kBackward = 1, kPingPong = 2, kHasUpdate = 4, kLastPass = 8 };
  // Large enough that any step ends the pass, small enough that a step times it stays finite.
  static constexpr float kInstant = 1e30f;

  union Target {
    Transform* transform;
    Graphic* graphic;
    GameObject* object;
  };

  // What a running tween's step reads: 32 bytes a slot, in one flat array.
  struct Motion {
    Target target{};
    float from = 0, to = 0;  // scalars; colours are in colors_
    float rate = 0;          // passes a second; kInstant for a zero-length pass
    float progress = 0;      // into the current pass, 0..1
    std::int32_t passes = 0;  // left, this one included; 0 unset, negative for ever
    Ease ease = Ease::Linear;
    Property property = Property::None;
    State state = State::Free;
    std::uint8_t flags = 0;
  };
  // Smaller where pointers are 4 bytes (a browser build).
  static_assert(sizeof(Motion) <= 32, "two records a cache line");
  // What only starting, waiting and cancelling read.
  struct Tag {
    const GameObject* owner = nullptr;
    std::uint32_t serial = 0;
    float delayLeft = 0;
  };
  struct Actions {
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    std::function<void(float)> onValue;
    std::function<void(Color)> onColor;
  };
  struct ColorRange {
    Color from, to;
  };

  Tween Start(Property property, const GameObject* owner, Target target, float from, float to, float duration);
  // The tween's record while it waits or runs.
  Motion* Find(Tween tween);
  const Motion* Find(Tween tween) const;
  bool Alive(std::uint32_t slot) const;
  enum class Outcome { Running, Completed, Ended };
  std::uint32_t SlotOf(const Motion& motion) const {
    return static_cast<std::uint32_t>(&motion - motions_.data());
  }
  // Eases and writes a tween whose progress has moved.
  Outcome Apply(Motion& motion);
  // Runs the update action and tells how the step left the tween.
  Outcome Report(Motion& motion, float eased, bool calledBack);
  // Takes the tween at that place of the active list out, completing it if its passes are over.
  void End(std::size_t index, Outcome outcome);
  // Counts the delay down; true once the tween has begun.
  bool Wait(std::uint32_t slot, float dt);
  void Begin(std::uint32_t slot);
  // Passes that ended in this step; marks the last one.
  static void EndPasses(Motion& motion);
  // The kinds of tween that cost more than a store; true if it called back.
  bool Write(std::uint32_t slot, float eased);
  // Ends a tween; its slot is freed once no step or kill is under way.
  void Retire(std::uint32_t slot);
  void Finish(std::uint32_t slot, bool fireOnComplete);
  void Release(std::uint32_t slot);
  // Drops ended tweens from the active list; while a step or kill is under
  // way it only notes that it is due.
  void Compact();

  std::vector<Motion> motions_;
  std::vector<Tag> tags_;
  std::vector<Actions> actions_;
  std::vector<ColorRange> colors_;
  std::vector<std::uint32_t> free_;
  // Slots in the order their tweens were started; kNoSlot marks one that
  // ended during the current step.
  std::vector<std::uint32_t> active_;
  std::size_t live_ = 0;
  int busy_ = 0;
  bool compactDue_ = false;
  std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
