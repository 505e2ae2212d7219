/*
 * Turns drags into movement of the content and a glide that fades. OnDrag records a speed and the
 * frame, and Update carries on from there in frames without a drag.
 */
#include "game/garage/garage_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "ui/display/base_obj.h"

void GarageScroll::OnDrag(engine::Vec2 delta) {
  if (!vertical || !content) return;
  // Frame units to the content's parent units.
  const float dy = gameObject().transform().WorldMatrix().Inverse().ApplyVector(delta).y;
  MoveBy(dy);
  const double seconds = engine().clock().deltaTime;
  speed_ = seconds > 0 ? static_cast<float>(dy / seconds) : 0;
  draggedFrame_ = engine().clock().frameCount;
}

void GarageScroll::ScrollBy(float distance) {
  if (!vertical || !content) return;
  Stop();
  MoveBy(distance);
}

void GarageScroll::Update() {
  // In a frame with a drag the content has already moved, so a glide step would move it twice.
  if (speed_ == 0 || engine().clock().frameCount == draggedFrame_) return;
  if (!vertical) {
    speed_ = 0;
    return;
  }
  const double seconds = engine().clock().deltaTime;
  MoveBy(static_cast<float>(speed_ * seconds));
  // The power makes the slowing independent of frame rate: two half-second steps keep about 0.141
  // each, together the same 0.02 as one full second.
  speed_ *= static_cast<float>(std::pow(kGlideKeptPerSecond, seconds));
  if (std::abs(speed_) < kStopBelow) speed_ = 0;
}

void GarageScroll::MoveBy(float dy) {
  const double y = std::clamp(content->y() + dy, static_cast<double>(lowest), static_cast<double>(highest));
  // At a limit the glide has nowhere to go.
  if (y == lowest || y == highest) speed_ = 0;
  content->y(y);
}
