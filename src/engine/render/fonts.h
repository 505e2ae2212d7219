#pragma once
// The font resources texts name, read from the resource "fonts"
// (assets/fonts/fonts.json): each name is one face of a font file (a face
// index picks the region of a CJK collection), with an optional bold face.
// A text draws each character with the first face that has it: its own font,
// then the fallback chain, so Latin, Cyrillic and CJK all get real glyphs.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace engine {

class Resources;

class FontLibrary {
 public:
  // Throws std::runtime_error when the list is malformed; a font file that
  // cannot be opened is logged and left out of every chain.
  explicit FontLibrary(const Resources& resources);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The faces a text in `font` draws with, best first, each set to pixelSize
  // (em height in output pixels, at least 1). An empty or unknown name means
  // the default font (an unknown one is logged once).
  const std::vector<TTF_Font*>& Faces(std::string_view font, bool bold, int pixelSize);
  // Code points of text that no face of the chain has; line breaks aside.
  std::u32string MissingGlyphs(std::string_view text, std::string_view font, bool bold = false);

 private:
  struct FaceFile {
    std::string path;
    long index = 0;
  };
  struct Entry {
    FaceFile regular;
    std::optional<FaceFile> bold;
  };
  struct OpenFace {
    SdlPtr<TTF_Font> font;
    int pixelSize = 0;
    int style = TTF_STYLE_NORMAL;
  };

  const Entry& Find(std::string_view font);
  OpenFace* Open(const FaceFile& file);
  // The open faces of font's chain, without duplicates, into picked_.
  void Pick(std::string_view font, bool bold);

  std::map<std::string, Entry, std::less<>> entries_;
  std::string default_;
  std::vector<std::string> fallback_;
  std::map<std::pair<std::string, long>, OpenFace> open_;  // a face that failed stays, without a font
  std::set<std::string, std::less<>> warned_;
  std::vector<std::pair<OpenFace*, int>> picked_;  // with the style it draws in
  std::vector<TTF_Font*> chain_;
};

// Index in faces of the first face with a glyph for code, or -1.
int FaceWithGlyph(const std::vector<TTF_Font*>& faces, char32_t code);

}  // namespace engine
