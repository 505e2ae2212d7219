#pragma once
// The white flash of a vehicle or a hazard: a white overlay over its picture
// fades from full to nothing over 0.3 s (the engine has no flash material).
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The tween belongs to owner, so it ends with it.
void FlashOverlay(engine::GameObject& owner, engine::Image& overlay);
// A white overlay child of parent that fills its layout rectangle, invisible until flashed.
engine::Image& MakeFlashOverlay(engine::GameObject& parent);
