/*
 * Resolves font names to chains of open SDL_ttf faces. The constructor reads and checks the whole
 * list but opens no font; Pick opens faces on first use, the named font's first and the fallbacks
 * after it. Faces then sets size and style on them, while MissingGlyphs only asks which characters
 * they cover. Both build their chain in the same picked_ and chain_ members, so a call to either
 * replaces the previous result.
 */
#include "engine/render/fonts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/utf8.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr std::string_view kListResource = "fonts";

[[noreturn]] void Malformed(const std::string& why) { throw std::runtime_error("font list: " + why); }

}  // namespace

FontLibrary::FontLibrary(const Resources& resources) {
  // Relative file names are the list's neighbours; the system's Noto fonts are given whole.
  const std::filesystem::path folder = resources.Path(kListResource).parent_path();
  const auto faceFile = [&](const nlohmann::json& spec, const std::string& name) {
    if (!spec.is_object() || !spec.contains("file") || !spec["file"].is_string())
      Malformed("font \"" + name + "\" needs a \"file\"");
    // A missing "face" counts as 0, the first face in the file.
    const nlohmann::json face = spec.value("face", nlohmann::json(0));
    if (!face.is_number_integer() || face.get<long>() < 0) Malformed("font \"" + name + "\" has a bad \"face\"");
    // Joining an absolute path to folder yields that path alone, so both kinds of file name pass
    // through here.
    return FaceFile{(folder / spec["file"].get<std::string>()).string(), face.get<long>()};
  };
  try {
    const nlohmann::json list = nlohmann::json::parse(resources.ReadText(kListResource));
    if (!list.contains("fonts") || !list["fonts"].is_object()) Malformed("no \"fonts\" object");
    for (const auto& [name, spec] : list["fonts"].items()) {
      Entry entry{faceFile(spec, name), std::nullopt};
      if (spec.contains("bold")) entry.bold = faceFile(spec["bold"], name + " (bold)");
      entries_.emplace(name, std::move(entry));
    }
    default_ = list.value("default", std::string());
    // Find and Pick dereference their lookups of the default and fallback names unchecked; these
    // checks are what allows it.
    if (!entries_.contains(default_)) Malformed("the default font \"" + default_ + "\" is not listed");
    for (const auto& name : list.value("fallback", nlohmann::json::array())) {
      if (!name.is_string() || !entries_.contains(name.get<std::string>())) Malformed("unknown fallback " + name.dump());
      fallback_.push_back(name.get<std::string>());
    }
  } catch (const nlohmann::json::exception& error) {
    Malformed(error.what());
  }
  // Comes last because a throwing constructor runs no destructor: a bad list found after TTF_Init
  // would leave it without its TTF_Quit.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // Fonts must close while SDL_ttf is still running; left to the member's own destruction, they
  // would close after TTF_Quit.
  open_.clear();
  TTF_Quit();
}

const FontLibrary::Entry& FontLibrary::Find(std::string_view font) {
  if (font.empty()) return entries_.find(default_)->second;
  if (auto it = entries_.find(font); it != entries_.end()) return it->second;
  if (warned_.emplace(font).second) log::Warning("unknown font \"" + std::string(font) + "\", drawn with " + default_);
  return entries_.find(default_)->second;
}

FontLibrary::OpenFace* FontLibrary::Open(const FaceFile& file) {
  // A failed face keeps its entry, so it is neither tried nor logged again. Map nodes stay put as
  // others are added, which keeps the pointers in picked_ valid.
  auto [it, added] = open_.try_emplace({file.path, file.index});
  OpenFace& face = it->second;
  if (added) {
    face.pixelSize = 16;
    face.font.reset(TTF_OpenFontIndex(file.path.c_str(), face.pixelSize, file.index));
    if (!face.font)
      log::Error("cannot open font " + file.path + " face " + std::to_string(file.index) + ": " + TTF_GetError());
  }
  return face.font ? &face : nullptr;
}

void FontLibrary::Pick(std::string_view font, bool bold) {
  picked_.clear();
  const auto add = [&](const Entry& entry) {
    const bool boldFace = bold && entry.bold;
    OpenFace* face = Open(boldFace ? *entry.bold : entry.regular);
    // The first use of a face wins, with its style: a fallback that repeats the text's own font
    // adds nothing.
    if (!face || std::any_of(picked_.begin(), picked_.end(), [&](const auto& p) { return p.first == face; })) return;
    // A font without a bold face is emboldened.
    picked_.emplace_back(face, bold && !boldFace ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  };
  add(Find(font));
  for (const std::string& name : fallback_) add(entries_.find(name)->second);
}

// The fonts are shared between calls, so a later call with another size or style changes faces
// returned earlier. Draw with the result before asking again.
const std::vector<TTF_Font*>& FontLibrary::Faces(std::string_view font, bool bold, int pixelSize) {
  pixelSize = std::max(pixelSize, 1);
  Pick(font, bold);
  chain_.clear();
  for (auto& [face, style] : picked_) {
    // Each change drops the face's glyph cache, so only when needed.
    if (face->pixelSize != pixelSize && TTF_SetFontSize(face->font.get(), pixelSize) == 0) face->pixelSize = pixelSize;
    if (face->style != style) TTF_SetFontStyle(face->font.get(), face->style = style);
    chain_.push_back(face->font.get());
  }
  return chain_;
}

std::u32string FontLibrary::MissingGlyphs(std::string_view text, std::string_view font, bool bold) {
  Pick(font, bold);
  chain_.clear();
  for (const auto& picked : picked_) chain_.push_back(picked.first->font.get());
  std::u32string missing;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t code = NextCodePoint(text, at);
    // Repeats are kept: a missing character that occurs twice in text is listed twice.
    if (code != U'\n' && FaceWithGlyph(chain_, code) < 0) missing += code;
  }
  return missing;
}

// The order of faces is their priority; an empty list gives -1.
int FaceWithGlyph(const std::vector<TTF_Font*>& faces, char32_t code) {
  for (std::size_t i = 0; i < faces.size(); ++i)
    if (TTF_GlyphIsProvided32(faces[i], code)) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
