/*
 * Makes the frame that the screens share: root canvases, full-screen covers, popup panels and
 * buttons. Panel is a Cover with a fixed colour and alpha, so a change to Cover also changes the
 * popups built on Panel.
 */
#include "game/scene/screen_parts.h"

#include <string>

#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"

namespace {
constexpr const char* kPanelColour = "000000";
constexpr double kPanelAlpha = 0.7;  // the game shows dimmed through a popup
constexpr const char* kButtonSprite = "buttonBkgd";
}  // namespace

engine::GameObject& ScreenCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
  engine::GameObject& canvas = scene.CreateObject(name);
  canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  // Gives the root a rectangle of its own, which children such as covers stretch to.
  canvas.transform().AddRect().SetSize(engine::kReferenceSize);
  return canvas;
}

BaseObj& Cover(engine::GameObject& parent, const CoverValues& values) {
  BaseObj& cover = Util::MakeImage(&parent, "square");
  cover.gameObject().SetName(values.name);
  engine::RectTransform& rect = *cover.trans();
  // Anchored to the parent's corners with nothing added, the cover is only as large as its parent;
  // it fills the screen when the parent does.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
  cover._img->color = Util::GetColor(values.colour, values.alpha);
  return cover;
}

engine::GameObject& Panel(engine::GameObject& canvas, const char* name) {
  return Cover(canvas, {name, kPanelColour, kPanelAlpha}).gameObject();
}

BaseButton& ChildButton(engine::GameObject& parent, const ButtonValues& values) {
  BaseButton& button = Util::MakeButton(&parent, values.type, kButtonSprite);
  button.gameObject().SetName(std::string(values.name));
  button.y(values.y);
  return button;
}
