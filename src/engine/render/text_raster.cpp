#include "engine/render/text_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

struct Run {
  TTF_Font* face;
  std::string text;
  int width = 0;
};

// Runs of one line; characters no face has go to the first face (as its missing-glyph box).
// With extra spacing every character is a run of its own, widened by it.
std::vector<Run> SplitRuns(const std::vector<TTF_Font*>& faces, std::string_view line, int spacing) {
  std::vector<Run> runs;
  std::size_t runStart = 0;
  TTF_Font* runFace = nullptr;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t start = at;
    TTF_Font* face = faces[std::max(FaceWithGlyph(faces, NextCodePoint(line, at)), 0)];
    if (face == runFace && spacing == 0) continue;
    if (runFace) runs.push_back({runFace, std::string(line.substr(runStart, start - runStart))});
    runFace = face;
    runStart = start;
  }
  if (runFace) runs.push_back({runFace, std::string(line.substr(runStart))});
  for (Run& run : runs) {
    TTF_SizeUTF8(run.face, run.text.c_str(), &run.width, nullptr);
    run.width += spacing;
  }
  return runs;
}

// The faces are shared, so an outline is set for this one rendering only (setting it empties the face's
// glyph cache, so plain runs leave it alone).
SdlPtr<SDL_Surface> RenderRun(const Run& run, int outline) {
  if (outline > 0) TTF_SetFontOutline(run.face, outline);
  const SDL_Color white{255, 255, 255, 255};
  SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(run.face, run.text.c_str(), white));
  if (outline > 0) TTF_SetFontOutline(run.face, 0);
  return glyphs;
}

void BlitOnto(SDL_Surface& block, SdlPtr<SDL_Surface> glyphs, int x, int y) {
  if (!glyphs) return;
  SDL_Rect at{x, y, glyphs->w, glyphs->h};
  SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(glyphs.get(), nullptr, &block, &at);
}

// Spacings are given in hundredths of the em and drawn in whole pixels.
int EmHundredthsToPixels(float hundredths, int pixelSize) {
  return static_cast<int>(std::lround(hundredths * 0.01f * static_cast<float>(pixelSize)));
}

}  // namespace

SdlPtr<SDL_Surface> RasterizeText(FontLibrary& fonts, std::string_view text, const TextStyle& style) {
  const std::vector<TTF_Font*>& faces = fonts.Faces(style.font, style.bold, style.pixelSize);
  if (faces.empty() || text.empty()) return nullptr;

  const int spacing = EmHundredthsToPixels(style.characterSpacing, style.pixelSize);
  std::vector<std::vector<Run>> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(SplitRuns(faces, text.substr(start, end - start), spacing));
    if (end == text.size()) break;
    start = end + 1;
  }

  // Every line gets the room of the tallest face used anywhere, so lines keep
  // an even pitch whatever script each holds.
  int ascent = 0, descent = 0, lineSkip = 0, width = 0;
  std::vector<int> widths;
  for (const auto& runs : lines) {
    int lineWidth = 0;
    for (const Run& run : runs) {
      ascent = std::max(ascent, TTF_FontAscent(run.face));
      descent = std::max(descent, -TTF_FontDescent(run.face));
      lineSkip = std::max(lineSkip, TTF_FontLineSkip(run.face));
      lineWidth += run.width;
    }
    lineWidth = std::max(lineWidth, 0);
    widths.push_back(lineWidth);
    width = std::max(width, lineWidth);
  }
  if (width == 0) return nullptr;
  const int pitch = std::max(0, lineSkip + EmHundredthsToPixels(style.lineSpacing, style.pixelSize));
  const int height = ascent + descent + pitch * static_cast<int>(lines.size() - 1);

  const int margin = std::max(style.outline, 0);
  const int blockWidth = width + 2 * margin, blockHeight = std::max(height, 1) + 2 * margin;
  SdlPtr<SDL_Surface> block(
      SDL_CreateRGBSurfaceWithFormat(0, blockWidth, blockHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!block) {
    log::Error(std::string("cannot make a text surface: ") + SDL_GetError());
    return nullptr;
  }
  // Transparent white, so blending coverage onto it keeps the colour white.
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = (width - widths[i]) * style.column / 2;
    const int baseline = static_cast<int>(i) * pitch + ascent;
    for (const Run& run : lines[i]) {
      const int top = baseline - TTF_FontAscent(run.face);
      // The face's outline is a ring round the glyphs' edges starting `margin` up and to the left of
      // them; with the glyphs themselves it makes them widened.
      BlitOnto(*block, RenderRun(run, 0), x + margin, top + margin);
      if (margin > 0) BlitOnto(*block, RenderRun(run, margin), x, top);
      x += run.width;
    }
  }
  return block;
}

}  // namespace engine
