#pragma once
// Behaviour attached to a scene object. Hooks run on the game's one thread:
// Awake when added, Start before the first Update, Update once a frame while
// the object is active in the hierarchy and the component enabled, OnDestroy
// when the object goes.
#include <cstddef>
#include <string_view>

#include "engine/time/invoker.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  // The default has nothing to do each frame and says so: after its first
  // call the frame walk passes the component by.
  virtual void Update() { updatesNothing_ = true; }
  virtual void OnDestroy() {}
  // False for parts that only hold what other systems read (pictures,
  // bodies, shapes): the frame walk passes them by. Such a part has no Start
  // and no Update.
  virtual bool TakesFrames() const { return true; }

  // The parts the draw list and the pointer router look for on every object
  // of every frame, told without a cast.
  enum class DrawRole : unsigned char { None, Graphic, Canvas, Camera, Mask };
  DrawRole drawRole() const { return drawRole_; }

  // Calls this component's own method after `seconds` of game time (0 means
  // the next frame). The member pointer names the call for CancelInvoke.
  template <auto Method>
  void Invoke(double seconds) {
    using Owner = typename MethodTraits<decltype(Method)>::Owner;
    auto* self = static_cast<Owner*>(this);
    ScheduleInvoke(Invoker::KeyOf<Method>(), Invoker::NameOf<Method>(), seconds,
                   [self] { (self->*Method)(); });
  }
  // Cancels every pending invocation of that method on this component.
  template <auto Method>
  void CancelInvoke() {
    CancelInvoke(Invoker::KeyOf<Method>());
  }
  template <auto Method>
  bool IsInvoking() const {
    return IsInvoking(Invoker::KeyOf<Method>());
  }
  void CancelAllInvokes();

 protected:
  Component() = default;
  explicit Component(DrawRole role) : drawRole_(role) {}
  // While resting, the frame walk passes a started component by: for one that
  // knows its Update has nothing to do until something wakes it.
  void SetResting(bool resting) { resting_ = resting; }

 private:
  friend class GameObject;
  friend class Scene;

  template <class>
  struct MethodTraits;
  template <class C>
  struct MethodTraits<void (C::*)()> {
    using Owner = C;
  };

  void ScheduleInvoke(Invoker::Key key, std::string_view name, double seconds, Invoker::Call call);
  void CancelInvoke(Invoker::Key key);
  bool IsInvoking(Invoker::Key key) const;

  static constexpr std::size_t kNoFrameSlot = ~std::size_t{0};

  GameObject* gameObject_ = nullptr;
  // Its place in the scene's frame walk, so it leaves without a search.
  std::size_t frameSlot_ = kNoFrameSlot;
  bool started_ = false;
  bool updatesNothing_ = false;
  bool resting_ = false;
  DrawRole drawRole_ = DrawRole::None;
};

}  // namespace engine
