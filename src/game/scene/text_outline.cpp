/*
 * Builds an object with a ring of text children, then mirrors a source text into them. Make only
 * creates the objects; Follow sets the source and copies it at once. Update dereferences the
 * source, so Follow has to come before the first update.
 */
#include "game/scene/text_outline.h"

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

// In the text's own units (pixels of its font size): about two screen pixels at the meter's sizes.
constexpr float kReach = 3;
constexpr float kAlpha = 0.75f;
// Diagonals use 0.7 so the ring is nearly round: 0.7 * 3 is 2.1 on each axis, about 2.97 from the
// centre against 3 for the straight ones.
constexpr engine::Vec2 kDirections[TextOutline::kCopies] = {
    {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

}  // namespace

TextOutline& TextOutline::Make(engine::GameObject& parent, const std::string& name) {
  engine::Scene& scene = parent.scene();
  engine::GameObject& outline = scene.CreateObject(name, &parent);
  outline.transform().AddRect();
  TextOutline& component = outline.AddComponent<TextOutline>();
  for (std::size_t i = 0; i < kCopies; ++i) {
    engine::GameObject& copy = scene.CreateObject("copy", &outline);
    copy.transform().AddRect().anchoredPosition = kDirections[i] * kReach;
    engine::Text& drawn = copy.AddComponent<engine::Text>();
    drawn.raycastTarget = false;
    component.copies[i] = &drawn;
  }
  return component;
}

void TextOutline::Follow(engine::Text& text) {
  source = &text;
  Update();
}

void TextOutline::Update() {
  const engine::GameObject& shown = source->gameObject();
  engine::Transform& own = transform();
  const engine::Transform& theirs = shown.transform();
  // The position is copied as a local one, so it only matches when the outline and the text share
  // a parent.
  own.SetLocalPosition(theirs.localPosition());
  own.localScale = theirs.localScale;
  own.localRotation = theirs.localRotation;
  const engine::Vec2 size = shown.rectTransform()->sizeDelta;
  own.rect()->sizeDelta = size;
  const bool visible = shown.activeInHierarchy() && source->enabled;
  for (engine::Text* copy : copies) {
    copy->enabled = visible;
    copy->text = source->text;
    copy->font = source->font;
    copy->fontSize = source->fontSize;
    copy->bold = source->bold;
    copy->alignment = source->alignment;
    copy->lineSpacing = source->lineSpacing;
    copy->characterSpacing = source->characterSpacing;
    // The copies fade with the source: at alpha 0.5 they are drawn at 0.375.
    copy->color = {0, 0, 0, kAlpha * source->color.a};
    copy->gameObject().rectTransform()->sizeDelta = size;
  }
}
