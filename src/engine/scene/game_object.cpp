/*
 * Keeps a node's place in the tree, its components and its cached activity state. SetActive and
 * SetParent do not visit the subtree; they raise the scene's liveChanges_ count, and WorkOutState
 * recomputes an object's flags when next asked if its stamp differs from that count.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t serial)
    : scene_(&scene), name_(std::move(name)), serial_(serial), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::WorkOutState() const {
  if (stateStamp_ == scene_->liveChanges_) return;
  activeInTree_ = active_;
  doomedInTree_ = destroyed_;
  if (parent_) {
    // The climb stops at the first ancestor already stamped with the current count, so siblings
    // asked in turn work out their shared parents once.
    parent_->WorkOutState();
    activeInTree_ = activeInTree_ && parent_->activeInTree_;
    doomedInTree_ = doomedInTree_ || parent_->doomedInTree_;
  }
  stateStamp_ = scene_->liveChanges_;
}

bool GameObject::activeInHierarchy() const {
  WorkOutState();
  return activeInTree_;
}

bool GameObject::doomed() const {
  WorkOutState();
  return doomedInTree_;
}

bool GameObject::live() const {
  WorkOutState();
  return activeInTree_ && !doomedInTree_;
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  ++scene_->liveChanges_;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* at = parent_; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

void GameObject::DetachFromParent() {
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else {
    scene_->RemoveRoot(*this);
  }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // Moving an object under itself or a descendant would make a loop that walks up the parents
  // never leave.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before detaching, because the world values depend on the old parent.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const Vec2 worldScale = transform_.WorldMatrix().Scale();
  DetachFromParent();
  parent_ = parent;
  ++scene_->reparentings_;
  ++scene_->liveChanges_;
  if (parent) parent->children_.push_back(this);
  else scene_->AddRoot(*this);
  if (!worldPositionStays) return;
  transform_.SetPosition(worldPosition);
  transform_.SetRotation(worldRotation);
  const Vec2 parentScale = parent ? parent->transform().WorldMatrix().Scale() : Vec2{1, 1};
  // World scale 2 under a parent of scale 4 needs local 0.5. On an axis where the parent's scale
  // is 0 the local scale stays as it was.
  if (parentScale.x != 0) transform_.localScale.x = worldScale.x / parentScale.x;
  if (parentScale.y != 0) transform_.localScale.y = worldScale.y / parentScale.y;
}

GameObject* GameObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* child : children_) {
    if (child->destroyed_ || child->name_ != head) continue;
    if (slash == std::string_view::npos) return child;
    // Names may repeat: if the first "a" has no "b" below it, the next "a" is tried.
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // Set before Register and Awake, so Awake can already use transform() and engine().
  attached.gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->Register(attached);
  attached.Awake();
}

}  // namespace engine
