#pragma once
// A named node of the scene tree with a transform and components. Objects are
// owned by their Scene; pointers to them stay valid until the scene destroys
// them (after the walk that asked for it).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::uint64_t serial);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Creation order, unique within the process.
  std::uint64_t serial() const { return serial_; }
  Scene& scene() const { return *scene_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() const { return transform_.rect(); }

  // The object's own flag; inactive parents still hide it.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  // Set once Scene::Destroy was called; the object goes after the current walk.
  bool destroyed() const { return destroyed_; }
  // Destroyed itself or under a destroyed parent, waiting for the walk to end.
  bool doomed() const;
  // Active in the hierarchy and not doomed.
  bool live() const;

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // worldPositionStays keeps the world position, rotation and scale factor.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject& ancestor) const;
  // Child by name, or by path "a/b" through children's children.
  GameObject* Find(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  // Depth first, this object included.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    for (GameObject* child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void DetachFromParent();

  Scene* scene_;  // changes only when the object is kept across a scene load
  std::size_t sceneSlot_ = 0;  // its place in the scene's list, so it leaves without a search
  std::string name_;
  std::uint64_t serial_;
  Transform transform_;
  bool active_ = true;
  bool destroyed_ = false;
  // Whether it and its parents were active, and whether any was destroyed, when the scene's count of
  // changes was stateStamp_ (0: never worked out): each holds until the tree changes.
  void WorkOutState() const;
  mutable std::uint64_t stateStamp_ = 0;
  mutable bool activeInTree_ = false;
  mutable bool doomedInTree_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
