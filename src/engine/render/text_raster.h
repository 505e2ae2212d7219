#pragma once
// Turning a text into pixels: lines split at "\n", each line cut into runs
// of the face that has their characters, runs set on a shared baseline.
#include <string>
#include <string_view>

#include "engine/render/sdl_handles.h"

namespace engine {

class FontLibrary;

struct TextStyle {
  std::string font;          // font resource name; empty for the default
  int pixelSize = 24;        // em height in output pixels
  bool bold = false;
  float lineSpacing = 0;     // added to the line height, in hundredths of the em; lines never overlap
  float characterSpacing = 0;  // added after every character, in hundredths of the em
  int column = 0;            // lines flush 0 left, 1 centred, 2 right in the block
  int outline = 0;           // > 0: the glyphs widened by this many pixels all round, not the glyphs
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// White glyphs whose alpha is their coverage (ARGB8888), one line height per
// line and as wide as the widest line; null when there is nothing to draw.
// With an outline the block grows by it on every side and the glyphs sit
// where they sit without one, so the two blocks line up.
SdlPtr<SDL_Surface> RasterizeText(FontLibrary& fonts, std::string_view text, const TextStyle& style);

}  // namespace engine
