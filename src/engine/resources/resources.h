#pragma once
// Resources by name: every file under the assets folder is known by its file
// name without extension ("car_3" for sprites/cars/car_3.svg). Templates are
// named builders of scene objects, instantiated like a resource.
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

class MissingResource : public std::runtime_error {
 public:
  explicit MissingResource(std::string_view name);
};

class Resources {
 public:
  // Indexes every file under root once.
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  bool Has(std::string_view name) const;
  // Throws MissingResource naming the resource.
  const std::filesystem::path& Path(std::string_view name) const;
  std::string ReadText(std::string_view name) const;

  using Builder = std::function<GameObject&(Scene&, GameObject* parent)>;
  void RegisterTemplate(std::string name, Builder builder);
  bool HasTemplate(std::string_view name) const;
  GameObject& Instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr) const;

  // The installed assets beside the binary, else the source tree's; the
  // environment variable ZOOMTOWN_ASSETS overrides both.
  static std::filesystem::path DefaultRoot();

 private:
  std::filesystem::path root_;
  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, Builder, std::less<>> templates_;
};

}  // namespace engine
