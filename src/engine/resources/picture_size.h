#pragma once
// The pixel size a picture file states in its first bytes, read without
// decoding it: a PNG's header, or an SVG root's plain width and height, which
// the decoder rounds up as this does. Layout headless needs only the size, and
// rasterising an SVG costs far more than reading it.
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

// None when the file cannot be read or states its size in any other way
// (units, percentages, a view box only): the picture must be decoded then.
std::optional<Vec2> StatedPixelSize(const std::string& path);

}  // namespace engine
