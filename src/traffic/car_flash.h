#pragma once
// The white flash of a vehicle or a hazard: a white silhouette of its picture,
// drawn over it, fades from full to nothing over 0.3 s.
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Shows the overlay in the shape its picture has now and fades it out. The
// tween belongs to owner, so it ends with it.
void FlashOverlay(engine::GameObject& owner, engine::Image& overlay);
// The white silhouette of picture, a child of its object that lies exactly
// over it; invisible until flashed.
engine::Image& MakeFlashOverlay(engine::Image& picture);
