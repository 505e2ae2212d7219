#pragma once
// Picture files decoded into pixels: a PNG, or an SVG rasterised, which for a
// full-screen road takes a frame's worth of time.
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

struct FreePixels {
  void operator()(SDL_Surface* pixels) const;
};

struct DecodedPicture {
  std::unique_ptr<SDL_Surface, FreePixels> pixels;  // null when the file cannot be read
  std::string error;                                // why not, then
};

DecodedPicture DecodePicture(const std::string& path);
// The same for many files, decoded side by side on a few threads (they share
// nothing); in the order of paths.
std::vector<DecodedPicture> DecodePictures(const std::vector<std::string>& paths);

}  // namespace engine
