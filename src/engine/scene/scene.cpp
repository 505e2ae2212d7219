#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
  // Children first, so every OnDestroy still sees its parents.
  while (!roots_.empty()) DestroyNow(*roots_.back());
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), engine_.NextSerial()));
  GameObject& object = *objects_.back();
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
  } else {
    roots_.push_back(&object);
  }
  return object;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  ++liveChanges_;
  if (walking()) {
    object.destroyed_ = true;
    pendingDestroy_.push_back(&object);
    // Its pending calls die now, not after the calls due later in this frame.
    auto cancel = [this](auto& self, GameObject& at) -> void {
      for (auto& component : at.components_) engine_.ComponentDestroyed(*component);
      for (GameObject* child : at.children_) self(self, *child);
    };
    cancel(cancel, object);
    return;
  }
  DestroyNow(object);
}

GameObject* Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->destroyed_ || root->name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::RemoveRoot(GameObject& object) { std::erase(roots_, &object); }

void Scene::Adopt(GameObject& root) {
  Scene& from = root.scene();
  if (&from == this || root.parent()) return;
  from.RemoveRoot(root);
  roots_.push_back(&root);
  auto take = [&](auto& self, GameObject& object) -> void {
    TakeOne(from, object);
    for (GameObject* child : object.children_) self(self, *child);
  };
  take(take, root);
  ++from.liveChanges_;
  ++liveChanges_;
  ++reparentings_;
  if (!from.walking()) std::erase(from.updateOrder_, nullptr);
}

void Scene::TakeOne(Scene& from, GameObject& object) {
  auto owned = std::find_if(from.objects_.begin(), from.objects_.end(),
                            [&](const auto& o) { return o.get() == &object; });
  objects_.push_back(std::move(*owned));
  from.objects_.erase(owned);
  object.scene_ = this;
  for (auto& component : object.components_) {
    auto slot = std::find(from.updateOrder_.begin(), from.updateOrder_.end(), component.get());
    if (slot == from.updateOrder_.end()) continue;  // needs no frames, or passed by for good
    *slot = nullptr;
    updateOrder_.push_back(component.get());
    component->liveKnown_ = false;  // the old scene's count of changes means nothing here
  }
}

void Scene::DestroyNow(GameObject& object) {
  object.destroyed_ = true;
  ++liveChanges_;
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  for (auto& component : object.components_) {
    component->OnDestroy();
    engine_.ComponentDestroyed(*component);
    std::replace(updateOrder_.begin(), updateOrder_.end(), component.get(), static_cast<Component*>(nullptr));
  }
  engine_.ObjectDestroyed(object);
  object.DetachFromParent();
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &object; });
  if (it != objects_.end()) objects_.erase(it);
  if (!walking()) std::erase(updateOrder_, nullptr);
}

void Scene::EndWalk() {
  if (--walking_ == 0) FlushDestroyed();
}

// Kept on the component, so a frame with no change to the tree reads no object.
bool Scene::Live(Component& component) {
  if (!component.liveKnown_ || component.liveAt_ != liveChanges_) {
    component.live_ = component.gameObject().live();
    component.liveKnown_ = true;
    component.liveAt_ = liveChanges_;
  }
  return component.live_;
}

void Scene::Update() {
  BeginWalk();
  // Components added by a hook wait for the next frame.
  const std::size_t count = updateOrder_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updateOrder_[i];
    if (!component || !component->enabled || (component->resting_ && component->started_)) continue;
    if (!Live(*component)) continue;
    GameObject& object = component->gameObject();
    if (!component->started_) {
      component->started_ = true;
      component->Start();
      if (!updateOrder_[i] || object.doomed()) continue;
    }
    component->Update();
    if (component->updatesNothing_) updateOrder_[i] = nullptr;
  }
  EndWalk();
}

void Scene::FlushDestroyed() {
  std::vector<GameObject*> pending;
  pending.swap(pendingDestroy_);
  for (GameObject* object : pending) {
    // A parent destroyed earlier in this list took its children with it.
    const bool stillHere = std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (stillHere) DestroyNow(*object);
  }
  std::erase(updateOrder_, nullptr);
}

}  // namespace engine
