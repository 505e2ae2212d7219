/*
 * Keys each rasterised text by its string and full style. Get sets an entry's used flag and
 * EndFrame clears it, which is how entries no longer drawn are found.
 */
#include "engine/render/text_cache.h"

#include <functional>

namespace engine {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>()(key.text);
  const auto mix = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
  mix(std::hash<std::string>()(key.style.font));
  mix(std::hash<int>()(key.style.pixelSize));
  mix(std::hash<float>()(key.style.lineSpacing));
  mix(std::hash<float>()(key.style.characterSpacing));
  mix(std::hash<int>()(key.style.outline));
  // column (0 to 2) takes the low two bits and bold the next one: bold and flush right gives 4 | 2
  // = 6.
  mix(static_cast<std::size_t>(key.style.bold) << 2 | static_cast<std::size_t>(key.style.column));
  return hash;
}

const Texture* TextCache::Get(std::string_view text, const TextStyle& style) {
  auto [it, added] = entries_.try_emplace(Key{std::string(text), style});
  Entry& entry = it->second;
  entry.used = true;
  if (added) {
    ++rasterizations_;
    // A text that draws nothing keeps its entry with no handle, so asking for it every frame does
    // not rasterise it again.
    if (SdlPtr<SDL_Surface> pixels = RasterizeText(fonts_, text, style)) entry.texture = UploadTexture(renderer_, *pixels);
  }
  return entry.texture.handle ? &entry.texture : nullptr;
}

void TextCache::EndFrame() {
  // Erasing must come before the reset, or every entry would look unused.
  std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
  for (auto& [key, entry] : entries_) entry.used = false;
}

}  // namespace engine
