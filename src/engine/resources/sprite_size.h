#pragma once
// Pixel size of a sprite resource, read from the image file once and cached,
// so layout works headless without a renderer.
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Resources;

// Throws MissingResource for an unknown name; (0, 0) for an unreadable file.
Vec2 SpritePixelSize(const Resources& resources, std::string_view name);

// The next size asked for is read from its file again.
void ForgetSpriteSizes();

}  // namespace engine
