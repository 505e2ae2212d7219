#pragma once
// Rendered texts as textures. They are white, so one texture serves every
// colour (the colour is applied when drawing), and an entry lives while it is
// drawn: EndFrame drops every entry not asked for since the previous EndFrame.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_raster.h"
#include "engine/render/texture.h"

namespace engine {

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

  // Null when the text draws nothing.
  const Texture* Get(std::string_view text, const TextStyle& style);
  void EndFrame();

  // Texts rasterised so far; a cached draw does not add one.
  int rasterizations() const { return rasterizations_; }
  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Texture texture;
    bool used = true;
  };

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  int rasterizations_ = 0;
};

}  // namespace engine
