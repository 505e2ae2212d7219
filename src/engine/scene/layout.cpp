/*
 * Positions and sizes UI rectangles from their object's own rectangle and its direct children. A
 * drag becomes a clamped offset added to the content's remembered start position. Stacking and
 * fitting skip the same children, those without a rectangle or switched off themselves, so the
 * measured size matches what is stacked. Both are worked out afresh on every Update.
 */
#include "engine/scene/layout.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace engine {

Vec2 ScrollView::ScrollBy(Vec2 delta) {
  RectTransform* view = gameObject().rectTransform();
  if (!content || !view) return {};
  // The start is taken at the first scroll, so the content may be placed freely until then. Later
  // scrolls write base_ plus offset_ over any position set from elsewhere.
  if (!based_) {
    base_ = content->anchoredPosition;
    based_ = true;
  }
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Content larger than the view may move until its far edge reaches the view's.
  const Vec2 slack{std::max(0.0f, content->size().x - view->size().x),
                   std::max(0.0f, content->size().y - view->size().y)};
  // With y pointing up, content moves left and up from its start, hence the opposite signs. With
  // slack.y 100 and offset_.y 80, a delta of 50 stops at 100 and 20 is returned. Zero slack pins
  // the axis.
  const Vec2 target{std::clamp(offset_.x + delta.x, -slack.x, 0.0f), std::clamp(offset_.y + delta.y, 0.0f, slack.y)};
  const Vec2 moved = target - offset_;
  offset_ = target;
  content->anchoredPosition = base_ + offset_;
  return moved;
}

void ScrollView::OnDrag(Vec2 delta) {
  // Frame units to the view's own units.
  ScrollBy(gameObject().transform().WorldMatrix().Inverse().ApplyVector(delta));
}

Vec2 LayoutGroup::PreferredSize() const {
  Vec2 total;
  int counted = 0;
  for (const GameObject* child : gameObject().children()) {
    const RectTransform* rect = child->rectTransform();
    if (!rect || !child->activeSelf()) continue;
    const Vec2 size = rect->size();
    if (axis == Axis::Horizontal) {
      // Spacing goes before each counted child but the first: three 40 wide with spacing 10 make
      // 140.
      total.x += size.x + (counted ? spacing : 0);
      total.y = std::max(total.y, size.y);
    } else {
      total.y += size.y + (counted ? spacing : 0);
      total.x = std::max(total.x, size.x);
    }
    ++counted;
  }
  return total;
}

void LayoutGroup::Arrange() {
  const RectTransform* own = gameObject().rectTransform();
  if (!own) return;
  const Vec2 ownMin = own->rectMin();
  const Vec2 ownMax = own->rectMax();
  float along = 0;
  for (GameObject* child : gameObject().children()) {
    RectTransform* rect = child->rectTransform();
    if (!rect || !child->activeSelf()) continue;
    const Vec2 size = rect->size();
    // A pivot of (0.5, 0.5) in a child of 100 by 40 lies at (50, -20) from its top-left corner.
    const Vec2 pivotOffset = Vec2{rect->pivot.x, rect->pivot.y - 1} * size;  // from top-left
    const Vec2 topLeft = axis == Axis::Horizontal ? Vec2{ownMin.x + along, ownMax.y}
                                                  : Vec2{ownMin.x, ownMax.y - along};
    child->transform().SetLocalPosition({topLeft.x + pivotOffset.x, topLeft.y + pivotOffset.y,
                                         child->transform().localPosition().z});
    along += (axis == Axis::Horizontal ? size.x : size.y) + spacing;
  }
}

void ContentSizeFitter::Fit() {
  RectTransform* own = gameObject().rectTransform();
  const LayoutGroup* group = gameObject().GetComponent<LayoutGroup>();
  if (!own || !group) return;
  const Vec2 preferred = group->PreferredSize();
  Vec2 size = own->size();
  if (fitWidth) size.x = preferred.x;
  if (fitHeight) size.y = preferred.y;
  own->SetSize(size);
}

}  // namespace engine
