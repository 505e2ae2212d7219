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
  Own(std::make_unique<GameObject>(*this, std::move(name), engine_.NextSerial()));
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
  if (!from.walking()) from.EraseEmptySlots();
}

void Scene::Own(std::unique_ptr<GameObject> object) {
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

// The list's order means nothing, so the last object fills the gap.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  std::unique_ptr<GameObject> owned = std::move(objects_[object.sceneSlot_]);
  if (object.sceneSlot_ + 1 != objects_.size()) {
    objects_[object.sceneSlot_] = std::move(objects_.back());
    objects_[object.sceneSlot_]->sceneSlot_ = object.sceneSlot_;
  }
  objects_.pop_back();
  return owned;
}

void Scene::TakeOne(Scene& from, GameObject& object) {
  Own(from.Release(object));
  object.scene_ = this;
  object.stateStamp_ = 0;  // worked out by the other scene's count of changes
  for (auto& component : object.components_) {
    if (component->frameSlot_ == Component::kNoFrameSlot) continue;  // needs no frames, or passed by for good
    from.ClearSlot(*component);
    Register(*component);
  }
}

void Scene::DestroyNow(GameObject& object) {
  object.destroyed_ = true;
  ++liveChanges_;
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  for (auto& component : object.components_) {
    component->OnDestroy();
    engine_.ComponentDestroyed(*component);
    ClearSlot(*component);
  }
  engine_.ObjectDestroyed(object);
  object.DetachFromParent();
  if (flushing_ > 0) flushedAway_.push_back(object.serial());
  Release(object);
  if (!walking()) EraseEmptySlots();
}

void Scene::Register(Component& component) {
  if (!component.TakesFrames()) return;
  component.frameSlot_ = updateOrder_.size();
  updateOrder_.push_back(&component);
  // The last slot keeps the list in order; a walk under way stops short of it.
  if (liveSlotsAt_ == liveChanges_ && component.gameObject().live())
    liveSlots_.push_back(component.frameSlot_);
}

void Scene::ClearSlot(Component& component) {
  if (component.frameSlot_ == Component::kNoFrameSlot) return;
  updateOrder_[component.frameSlot_] = nullptr;
  component.frameSlot_ = Component::kNoFrameSlot;
  ++emptySlots_;
}

void Scene::EraseEmptySlots() {
  // Empty slots cost the walk little; closing them up renumbers every part after the first.
  if (emptySlots_ == 0 || emptySlots_ * 8 < updateOrder_.size()) return;
  std::size_t kept = 0, listed = 0, relisted = 0;
  for (std::size_t i = 0; i < updateOrder_.size(); ++i) {
    const bool live = listed < liveSlots_.size() && liveSlots_[listed] == i;
    listed += live;
    Component* component = updateOrder_[i];
    if (!component) continue;
    if (live) liveSlots_[relisted++] = kept;
    component->frameSlot_ = kept;
    updateOrder_[kept++] = component;
  }
  updateOrder_.resize(kept);
  liveSlots_.resize(relisted);
  emptySlots_ = 0;
}

void Scene::EndWalk() {
  if (--walking_ == 0) FlushDestroyed();
}

void Scene::ListLiveSlots() {
  // Down the live part of the tree only: hidden screens are passed at their top.
  liveSlots_.clear();
  const auto list = [this](const auto& self, const GameObject& object) -> void {
    if (!object.active_ || object.destroyed_) return;
    for (const auto& component : object.components_)
      if (component->frameSlot_ != Component::kNoFrameSlot) liveSlots_.push_back(component->frameSlot_);
    for (const GameObject* child : object.children_) self(self, *child);
  };
  for (const GameObject* root : roots_) list(list, *root);
  std::sort(liveSlots_.begin(), liveSlots_.end());
  liveSlotsAt_ = liveChanges_;
}

void Scene::Update() {
  BeginWalk();
  // Components added by a hook wait for the next frame.
  const std::size_t count = updateOrder_.size();
  std::size_t next = 0;  // the first slot not yet reached
  for (std::size_t at = 0;;) {
    // A hook changed what is live: the rest of the walk goes by the tree as it is now.
    if (liveSlotsAt_ != liveChanges_) {
      ListLiveSlots();
      const auto from = std::lower_bound(liveSlots_.begin(), liveSlots_.end(), next);
      at = static_cast<std::size_t>(from - liveSlots_.begin());
    }
    if (at == liveSlots_.size() || liveSlots_[at] >= count) break;
    const std::size_t i = liveSlots_[at++];
    next = i + 1;
    Component* component = updateOrder_[i];
    if (!component || !component->enabled || (component->resting_ && component->started_)) continue;
    GameObject& object = component->gameObject();
    if (!component->started_) {
      component->started_ = true;
      component->Start();
      if (!updateOrder_[i] || object.doomed()) continue;
    }
    component->Update();
    if (component->updatesNothing_) ClearSlot(*component);
  }
  EndWalk();
}

void Scene::FlushDestroyed() {
  std::vector<GameObject*> pending;
  pending.swap(pendingDestroy_);
  // Read while every pending object is still there.
  std::vector<std::uint64_t> serials;
  serials.reserve(pending.size());
  for (const GameObject* object : pending) serials.push_back(object->serial());
  if (flushing_++ == 0) flushedAway_.clear();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // A parent destroyed earlier in this list took its children with it.
    const bool gone = std::find(flushedAway_.begin(), flushedAway_.end(), serials[i]) != flushedAway_.end();
    if (!gone && pending[i]->scene_ == this) DestroyNow(*pending[i]);
  }
  --flushing_;
  EraseEmptySlots();
}

}  // namespace engine
