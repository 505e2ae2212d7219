// The display factories of Util: objects built in code, parented keeping
// their world position (a new object starts at the world origin).
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/layout.h"
#include "ui/display/base_button.h"
#include "ui/util/util.h"
#include "ui/widgets/scroller.h"

namespace {

constexpr float kUnitsPerPixel = engine::Image::kUnitsPerPixel;
constexpr float kSpritePixelsPerUnit = 100;

// The higher bit wins when several are set, and a code with none of them means left and top. For
// example 514 is 512 + 2, so row 1 and column 1 give 1 * 3 + 1 = 4.
engine::TextAlign AlignmentOf(int code) {
  // Horizontal bits 1 left, 2 centre, 4 right; vertical 256 top, 512 middle, 1024 bottom.
  const int column = (code & 4) ? 2 : (code & 2) ? 1 : 0;
  const int row = (code & 1024) ? 2 : (code & 512) ? 1 : 0;
  return static_cast<engine::TextAlign>(row * 3 + column);
}

// Made in the parent's scene, which may still be loading off stage.
engine::GameObject& NewObject(engine::GameObject* parent, const std::string& name) {
  // Without a parent the object goes into the engine's current scene.
  engine::Scene& scene = parent ? parent->scene() : engine::Engine::Current().scene();
  engine::GameObject& object = scene.CreateObject(name);
  // The factories below dereference rectTransform() unchecked, so the rect has to be added here.
  object.transform().AddRect();
  return object;
}

engine::Image& AddSprite(engine::GameObject& object, const std::string& sprite) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  return image;
}

engine::Vec2 SpriteUnits(const std::string& sprite) {
  return engine::SpritePixelSize(engine::Engine::Current().resources(), sprite) * kUnitsPerPixel;
}

}  // namespace

// The parent is set before position and scale. Parenting keeps the world position, so doing it
// later could rewrite the local values chosen here.
Txt& Util::MakeText(engine::GameObject* parent, const std::string& font_type, int font_size,
                    engine::Color text_color, int _align) {
  engine::GameObject& object = NewObject(parent, "Text");
  object.SetParent(parent);
  Txt& txt = object.AddComponent<Txt>();
  auto& text = object.AddComponent<engine::Text>();
  txt.txt = &text;
  text.fontSize = font_size;
  text.bold = true;
  text.color = text_color;
  text.overflow = true;
  text.font = font_type;
  engine::RectTransform& rect = *object.rectTransform();
  rect.SetSize({294, 54});
  rect.anchoredPosition = {0, 0};
  text.alignment = AlignmentOf(_align);
  // The rect and the font size are in text units; at this scale the 294 by 54 box covers 2.94 by
  // 0.54 units of the parent.
  object.transform().localScale = {0.01f, 0.01f, 0};
  txt.z(0);
  return txt;
}

BaseObj& Util::MakeEmpty(engine::GameObject* parent, const std::string& _name) {
  engine::GameObject& object = NewObject(parent, _name);
  BaseObj& obj = object.AddComponent<BaseObj>();
  object.SetParent(parent);
  return obj;
}

// The sprite name also becomes the object's name, and the rect takes the sprite's size, so callers
// pass no dimensions.
BaseObj& Util::MakeImage(engine::GameObject* parent, const std::string& _image) {
  engine::GameObject& object = NewObject(parent, _image);
  BaseObj& obj = object.AddComponent<BaseObj>();
  obj._img = &AddSprite(object, _image);
  object.rectTransform()->SetSize(SpriteUnits(_image));
  object.SetParent(parent);
  return obj;
}

// Builds two objects: the outer one carries the BaseButton and the collider, and a child holds the
// picture. The picture can thus be changed through imgContainer without touching the area that
// takes presses.
BaseButton& Util::MakeButton(engine::GameObject* parent, const std::string& _id, const std::string& _image) {
  engine::GameObject& object = NewObject(parent, "BaseButton::" + _id);
  BaseButton& button = object.AddComponent<BaseButton>();
  button.myType = _id;
  auto& collider = object.AddComponent<engine::BoxCollider>();

  const engine::Vec2 pixels = engine::SpritePixelSize(engine::Engine::Current().resources(), _image);
  // The parent is passed only to pick the scene; the holder moves under the button below, while
  // both are still at the world origin, so it ends up centred on it.
  engine::GameObject& holder = NewObject(parent, "ButtonImage");
  button.imgContainer = &holder;
  button._img = &AddSprite(holder, _image);
  holder.SetParent(&object);
  holder.rectTransform()->SetSize(pixels * kUnitsPerPixel);

  // The sprite's own bounds (100 pixels a unit), halved.
  collider.size = pixels * (0.5f / kSpritePixelsPerUnit);
  // The outer rect follows the collider, not the picture: a sprite of 200 by 100 pixels gives 1 by
  // 0.5 units for both.
  object.rectTransform()->SetSize(collider.size);
  object.SetParent(parent);
  button.z(0);
  return button;
}

// Takes over an existing content object: it is moved out of its former parent and under the new
// scroller, whose rect, set to the given width and height, is the window.
Scroller& Util::MakeScroller(engine::GameObject* parent, BaseObj& content, double _width, double _height,
                             const std::string& _mode) {
  engine::GameObject& object = NewObject(parent, "Scroller");
  Scroller& scroller = object.AddComponent<Scroller>();
  object.AddComponent<engine::RectMask>();
  object.SetParent(parent);
  content.gameObject().SetParent(&object);

  object.rectTransform()->SetSize({static_cast<float>(_width), static_cast<float>(_height)});
  engine::RectTransform& contentRect = content.gameObject().transform().AddRect();
  // The content starts with no size of its own, hanging from its top left corner; the fitter is
  // switched on below for the scrolling axis alone.
  contentRect.SetSize({0, 0});
  contentRect.anchoredPosition = {0, 1};
  contentRect.pivot = {0, 1};

  auto& view = object.AddComponent<engine::ScrollView>();
  view.content = &contentRect;
  auto& fitter = content.gameObject().AddComponent<engine::ContentSizeFitter>();
  auto& group = content.gameObject().AddComponent<engine::LayoutGroup>();
  group.controlChildWidth = false;
  group.controlChildHeight = false;
  // Only the exact word "horizontal" scrolls sideways; any other mode, even an empty one, scrolls
  // vertically. View, group and fitter must agree on the axis, so all three are set from this one
  // flag.
  const bool horizontal = _mode == "horizontal";
  view.horizontal = horizontal;
  view.vertical = !horizontal;
  group.axis = horizontal ? engine::LayoutGroup::Axis::Horizontal : engine::LayoutGroup::Axis::Vertical;
  fitter.fitWidth = horizontal;
  fitter.fitHeight = !horizontal;
  scroller.z(0);
  return scroller;
}
