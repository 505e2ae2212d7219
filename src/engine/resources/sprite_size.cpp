/*
 * Keeps a process-wide table of picture sizes by path and a list of the live sinks.
 * SpritePixelSize answers from the table, then from the size the file states, and decodes when
 * neither will do or a sink still needs the pixels. Each decode ends in Deliver, which records the
 * size and feeds the sinks, so one read serves both.
 */
#include "engine/resources/sprite_size.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/picture_decode.h"
#include "engine/resources/picture_size.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// By file path, so engines over different roots never share a size.
std::map<std::string, Vec2, std::less<>>& Sizes() {
  static std::map<std::string, Vec2, std::less<>> sizes;
  return sizes;
}

int& FileReads() {
  static int reads = 0;
  return reads;
}

std::vector<SpriteSink*>& Sinks() {
  static std::vector<SpriteSink*> sinks;
  return sinks;
}

// Sinks are matched by the address of their Resources, so one built on another object over the
// same folder does not count.
bool Lacks(const SpriteSink& sink, const Resources& resources, std::string_view name) {
  return &sink.resources() == &resources && !sink.Holds(name);
}

bool SomeSinkLacks(const Resources& resources, std::string_view name) {
  return std::any_of(Sinks().begin(), Sinks().end(),
                     [&](const SpriteSink* sink) { return Lacks(*sink, resources, name); });
}

// Keeps the size and hands the pixels to the sinks that lack them.
void Deliver(const Resources& resources, std::string_view name, const std::string& path,
             const DecodedPicture& picture) {
  ++FileReads();
  Vec2 size;
  if (picture.pixels) size = {static_cast<float>(picture.pixels->w), static_cast<float>(picture.pixels->h)};
  else log::Error("cannot read sprite \"" + std::string(name) + "\" from " + path + ": " + picture.error);
  // Overwrites a size taken earlier from the file's header. A failed read is stored too, as (0,
  // 0), so SpritePixelSize does not try the file again until ForgetSpriteSizes.
  Sizes().insert_or_assign(path, size);
  for (SpriteSink* sink : Sinks())
    if (Lacks(*sink, resources, name)) sink->Take(name, picture.pixels.get());
}

}  // namespace

SpriteSink::SpriteSink(const Resources& resources) : resources_(resources) { Sinks().push_back(this); }

SpriteSink::~SpriteSink() { std::erase(Sinks(), this); }

Vec2 SpritePixelSize(const Resources& resources, std::string_view name) {
  const std::string path = resources.Path(name).string();
  // A known size returns at once even if a sink lacks the pixels; ReadSprite or ReadSpritesAhead
  // must deliver those.
  if (auto it = Sizes().find(path); it != Sizes().end()) return it->second;
  // The pixels are worth decoding only for a renderer that lacks them.
  if (!SomeSinkLacks(resources, name))
    if (const auto stated = StatedPixelSize(path)) return Sizes().emplace(path, *stated).first->second;
  ReadSprite(resources, name);
  // Deliver has stored an entry under this same path, even on failure, so at() finds it.
  return Sizes().at(path);
}

void ReadSprite(const Resources& resources, std::string_view name) {
  const std::string path = resources.Path(name).string();
  Deliver(resources, name, path, DecodePicture(path));
}

bool SpritesAreDrawn(const Resources& resources) {
  return std::any_of(Sinks().begin(), Sinks().end(),
                     [&](const SpriteSink* sink) { return &sink->resources() == &resources; });
}

void ReadSpritesAhead(const Resources& resources, std::span<const std::string> names) {
  std::vector<std::string_view> wanted;
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::string path = resources.Path(name).string();  // an unknown name is refused headless too
    // A repeated name must be caught here, since no sink is handed its pixels until after the
    // loop.
    const bool listed = std::find(wanted.begin(), wanted.end(), name) != wanted.end();
    if (listed || !SomeSinkLacks(resources, name)) continue;
    wanted.push_back(name);
    paths.push_back(std::move(path));
  }
  const std::vector<DecodedPicture> pictures = DecodePictures(paths);
  for (std::size_t i = 0; i < wanted.size(); ++i) Deliver(resources, wanted[i], paths[i], pictures[i]);
}

int SpriteFileReads() { return FileReads(); }

void ForgetSpriteSizes() {
  Sizes().clear();
  FileReads() = 0;
}

}  // namespace engine
