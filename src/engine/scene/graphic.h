#pragma once
// Drawable components. They hold what to draw; the renderer draws them and
// the pointer router hit-tests them.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic : public Component {
 public:
  Graphic() : Component(DrawRole::Graphic) {}
  Color color;  // tint and alpha; multiplies the texture
  // Whether a press on this graphic is caught (by the nearest handler above it).
  bool raycastTarget = true;
  // Among world objects (not under a canvas), higher draws later.
  int sortingOrder = 0;
};

// A sprite by resource name. Under a layout rectangle it fills the rectangle;
// elsewhere it is drawn at its texture size times unitsPerPixel, centred.
class Image : public Graphic {
 public:
  bool TakesFrames() const final { return false; }
  static constexpr float kUnitsPerPixel = 0.005f;
  std::string sprite;
  bool flipX = false;
  // How far the picture is blended toward white, its alpha kept: 0 draws it
  // as it is, 1 as a white silhouette of itself (a hit flash).
  float flash = 0;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Text laid out in the object's layout rectangle (units), drawn at fontSize
// pixels of the unscaled rectangle; the object's scale shrinks it like the rest.
class Text : public Graphic {
 public:
  bool TakesFrames() const final { return false; }
  std::string text;
  std::string font;  // font resource name; empty for the default face
  int fontSize = 24;
  bool bold = false;
  TextAlign alignment = TextAlign::TopLeft;
  float lineSpacing = 0;     // added to the font's line height, in hundredths of the font size
  float characterSpacing = 0;  // added after every character, in hundredths of the font size
  bool overflow = true;      // text may run outside its box, never truncated
  // An edge this wide round the glyphs (in the object's own units, like fontSize; 0 draws none), drawn
  // beneath them, so the text reads on any ground. Its alpha fades with the text's.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
};

}  // namespace engine
