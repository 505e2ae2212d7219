/*
 * Enters a collider in the engine's physics when it wakes, withdraws it on destruction, and
 * answers whether it ignores another.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void Collider::Awake() {
  physics_ = &engine().physics();
  physics_->Add(*this);
}

void Collider::OnDestroy() { physics_->Remove(*this); }

bool Collider::Ignores(const Collider& other) const {
  return std::find(ignored_.begin(), ignored_.end(), &other) != ignored_.end();
}

}  // namespace engine
