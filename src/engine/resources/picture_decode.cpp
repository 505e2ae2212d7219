#include "engine/resources/picture_decode.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {
namespace {

// How many threads decode side by side, the caller's among them.
std::size_t Decoders([[maybe_unused]] std::size_t files) {
#ifdef __EMSCRIPTEN__
  // A page without cross-origin isolation has no threads.
  return 1;
#else
  constexpr unsigned kMaxDecoders = 8;
  return std::min<std::size_t>({files, kMaxDecoders, std::thread::hardware_concurrency()});
#endif
}

}  // namespace

void FreePixels::operator()(SDL_Surface* pixels) const { SDL_FreeSurface(pixels); }

DecodedPicture DecodePicture(const std::string& path) {
  DecodedPicture picture{std::unique_ptr<SDL_Surface, FreePixels>(IMG_Load(path.c_str())), {}};
  // SDL keeps its error per thread: taken here, on the thread that decoded.
  if (!picture.pixels) picture.error = IMG_GetError();
  return picture;
}

std::vector<DecodedPicture> DecodePictures(const std::vector<std::string>& paths) {
  if (paths.empty()) return {};
  // SDL_image sets a format up on its first use, which is not safe to race.
  IMG_Init(IMG_INIT_PNG);
  std::vector<DecodedPicture> pictures(paths.size());
  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i; (i = next++) < paths.size();) pictures[i] = DecodePicture(paths[i]);
  };
  const std::size_t decoders = Decoders(paths.size());
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < decoders; ++i) helpers.emplace_back(decode);
  decode();
  for (std::thread& helper : helpers) helper.join();
  return pictures;
}

}  // namespace engine
