/*
 * Walks an assets folder once on construction and then answers lookups by bare file name from a
 * map. ReadText goes through Path, so an unknown name throws before anything is opened. Templates
 * sit in a map of their own, filled by RegisterTemplate and run by Instantiate.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

MissingResource::MissingResource(std::string_view name)
    : std::runtime_error("missing resource \"" + std::string(name) + "\"") {}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
  // A missing root sets the error and the loop is not entered, so the index stays empty and the
  // failure is logged, not thrown.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string name = it->path().stem().string();
    // emplace keeps the first file found: of a/logo.png and b/logo.svg, whichever the walk meets
    // first owns "logo", and that order is unspecified.
    auto [at, added] = files_.emplace(name, it->path());
    if (!added) log::Warning("resource \"" + name + "\" is both " + at->second.string() + " and " + it->path().string());
  }
  if (error) log::Error("cannot index assets in " + root_.string() + ": " + error.message());
}

bool Resources::Has(std::string_view name) const { return files_.find(name) != files_.end(); }

const std::filesystem::path& Resources::Path(std::string_view name) const {
  auto it = files_.find(name);
  if (it == files_.end()) throw MissingResource(name);
  return it->second;
}

std::string Resources::ReadText(std::string_view name) const {
  std::ifstream in(Path(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Resources::RegisterTemplate(std::string name, Builder builder) { templates_[std::move(name)] = std::move(builder); }

bool Resources::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

GameObject& Resources::Instantiate(std::string_view name, Scene& scene, GameObject* parent) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) throw MissingResource(name);
  return it->second(scene, parent);
}

std::filesystem::path Resources::DefaultRoot() {
  // An empty variable counts as unset.
  if (const char* overridden = std::getenv("ZOOMTOWN_ASSETS"); overridden && *overridden) return overridden;
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // Two steps up from the binary: /opt/game/bin/app gives /opt/game, to which the install path
    // is added.
    const auto installed = exe.parent_path().parent_path() / ZOOMTOWN_INSTALL_ASSETS;
    if (std::filesystem::is_directory(installed, error)) return installed;
  }
  return ZOOMTOWN_SOURCE_ASSETS;
}

}  // namespace engine
