#include "game/scene/game_pictures.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/resources/resources.h"
#include "progression/cars.h"
#include "traffic/board_file/tiled_map.h"

namespace {

// Folders of sprites that belong to no board or vehicle: the screens' and the effects'.
constexpr std::string_view kSharedSpriteFolders[] = {"sprites/ui", "sprites/fx"};

class PictureList {
 public:
  void Add(std::string name) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(std::move(name));
  }
  std::vector<std::string> Take() { return std::move(names_); }

 private:
  std::vector<std::string> names_;
};

// A board file with problems is left to the board loader, which refuses it.
void AddBoard(PictureList& list, const engine::Resources& resources, std::int32_t id) {
  const std::string name = "board_" + std::to_string(id);
  BoardProblems problems;
  if (const auto map = ParseTiledMap(resources.ReadText(name), name, problems))
    for (const auto& [gid, tile] : map->tiles) list.Add(tile.sprite);
}

void AddFolder(PictureList& list, const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".svg" || entry.path().extension() == ".png")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());  // the folder's own order is the file system's
  for (std::string& name : names) list.Add(std::move(name));
}

}  // namespace

std::vector<std::string> GamePictures(const engine::Resources& resources,
                                      const std::vector<std::int32_t>& boards) {
  PictureList list;
  for (std::int32_t board : boards) AddBoard(list, resources, board);
  for (const CarData& type : Cars::carTypes()) list.Add(Cars::SpriteName(type.id));
  for (int special : Cars::kSpecialIds) list.Add(Cars::SpriteName(special));
  for (std::string_view folder : kSharedSpriteFolders) AddFolder(list, resources.root() / folder);
  return list.Take();
}
