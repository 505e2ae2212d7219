#pragma once
// Sprite pictures are decoded from their files (a PNG, or an SVG rasterised,
// the dear part) once: the pixel size is kept here, so layout works headless
// without a renderer, and the pixels go to the texture cache of every
// renderer drawing those resources, which never decodes the file again.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

class Resources;

// A renderer's texture cache: for its life it is handed every picture decoded
// from its resources that it does not hold yet.
class SpriteSink {
 public:
  explicit SpriteSink(const Resources& resources);
  virtual ~SpriteSink();
  SpriteSink(const SpriteSink&) = delete;
  SpriteSink& operator=(const SpriteSink&) = delete;

  const Resources& resources() const { return resources_; }
  virtual bool Holds(std::string_view name) const = 0;
  // pixels is null for a file that cannot be read; they stay the caller's.
  virtual void Take(std::string_view name, SDL_Surface* pixels) = 0;

 private:
  const Resources& resources_;
};

// Throws MissingResource for an unknown name; (0, 0) for an unreadable file.
// With no renderer to hand the pixels to, the size the file states is taken
// and nothing is decoded.
Vec2 SpritePixelSize(const Resources& resources, std::string_view name);

// Decodes the file of `name` and hands it to each sink of resources without
// it. Throws MissingResource for an unknown name.
void ReadSprite(const Resources& resources, std::string_view name);

// Whether a renderer draws these resources' sprites: without one (headless)
// reading ahead is no use.
bool SpritesAreDrawn(const Resources& resources);

// Decodes now what a sink of resources lacks of `names`, so that drawing them
// reads no file; with no sink decodes nothing. Throws MissingResource for an
// unknown name either way.
void ReadSpritesAhead(const Resources& resources, std::span<const std::string> names);

// Files decoded since the sizes were last forgotten.
int SpriteFileReads();

// The next size asked for is read from its file again.
void ForgetSpriteSizes();

}  // namespace engine
