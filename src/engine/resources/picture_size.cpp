/*
 * Finds a picture's size from the text or header at the start of its file, without decoding it.
 * StatedPixelSize chooses a parser by the extension, Head supplies the first bytes, and the parser
 * returns nullopt when the size is not plainly stated there.
 */
#include "engine/resources/picture_size.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/core/number_text.h"

namespace engine {
namespace {

// The root tag of every SVG we ship sits well inside this.
constexpr std::size_t kHeadBytes = 2048;

// A shorter file gives a shorter head, and one that cannot be opened gives an empty head, which
// both parsers turn into nullopt.
std::string Head(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(kHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

bool EndsWith(const std::string& path, std::string_view extension) {
  return path.size() >= extension.size() &&
         path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
}

// Width and height are big-endian words in the header chunk, which comes first.
std::optional<Vec2> PngSize(std::string_view head) {
  constexpr char kStart[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";  // signature, then the chunk's length and type
  // 24 bytes are the 16 fixed ones plus two four-byte words. The length 16 is passed explicitly
  // because kStart contains zero bytes, which would otherwise end the string early.
  if (head.size() < 24 || head.substr(0, 16) != std::string_view(kStart, 16)) return std::nullopt;
  const auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    // The bytes 00 00 01 90 give 1 * 256 + 144 = 400. The cast keeps bytes from 0x80 up from being
    // sign-extended.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(head[at + i]);
    return static_cast<float>(value);
  };
  return Vec2{word(16), word(20)};
}

// A plain number of pixels, "12" or "12.5px".
std::optional<float> Pixels(std::string_view text) {
  if (text.ends_with("px")) text.remove_suffix(2);
  float value = 0;
  const auto [end, error] = ReadNumber(text.data(), text.data() + text.size(), value);
  // Anything left over after the number, such as a % sign, is refused, and !(value > 0) turns away
  // NaN along with zero and negatives.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
  // Fractions round up, so "12.5px" gives 13.
  return std::ceil(value);
}

std::optional<float> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // The blank before the name keeps "stroke-width" from being taken for "width"; the search then
    // goes on from the next character.
    const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
    const std::string_view rest = tag.substr(at + name.size());
    if (!starts || rest.size() < 2 || rest[0] != '=' || (rest[1] != '"' && rest[1] != '\'')) continue;
    // The value ends at the same kind of quote that opened it.
    const std::size_t close = rest.find(rest[1], 2);
    if (close == std::string_view::npos) return std::nullopt;
    return Pixels(rest.substr(2, close - 2));
  }
  return std::nullopt;
}

std::optional<Vec2> SvgSize(std::string_view head) {
  const std::size_t open = head.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = head.find('>', open);
  // A root tag that runs past the bytes read has no closing bracket here, so its size counts as
  // unknown.
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = head.substr(open, close - open);
  const auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
  // Both sides must be given in pixels; a viewBox alone is not used.
  if (!width || !height) return std::nullopt;
  return Vec2{*width, *height};
}

}  // namespace

// The extension match is case-sensitive, so "A.PNG" gives nullopt without the file being opened.
std::optional<Vec2> StatedPixelSize(const std::string& path) {
  if (EndsWith(path, ".png")) return PngSize(Head(path));
  if (EndsWith(path, ".svg")) return SvgSize(Head(path));
  return std::nullopt;
}

}  // namespace engine
