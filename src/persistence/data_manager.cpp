#include "persistence/data_manager.h"

#include "engine/core/log.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"
#include "platform/files/atomic_write.h"
#include "platform/files/data_folder.h"
#include "platform/files/move_aside.h"
#include "platform/files/read_file.h"

namespace {

// A real record is about a kilobyte; anything near this is not one.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

LoadOutcome SetAside(const std::filesystem::path& path, std::string problem) {
  auto aside = platform::files::MoveAside(path, "damaged");
  LoadOutcome outcome{aside ? LoadOutcome::Kind::SetAside : LoadOutcome::Kind::Unreadable,
                      aside ? *aside : std::filesystem::path(), std::move(problem)};
  const std::string where = aside ? "set aside as " + aside->string() : "not set aside (" + aside.error() + ")";
  engine::log::Warning("save file " + path.string() + " is unreadable (" + outcome.problem + "), " + where +
                       "; starting on a fresh record");
  return outcome;
}

}  // namespace

std::string_view OutcomeName(LoadOutcome::Kind kind) {
  switch (kind) {
    case LoadOutcome::Kind::Read: return "read";
    case LoadOutcome::Kind::Fresh: return "fresh";
    case LoadOutcome::Kind::SetAside: return "set-aside";
    case LoadOutcome::Kind::Unreadable: return "unreadable";
  }
  return "?";
}

void DataManager::SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

platform::Result<std::filesystem::path> DataManager::DataFolder() {
  if (dataFolder_.empty()) return platform::files::DefaultDataFolder();
  return dataFolder_;
}

platform::Result<std::filesystem::path> DataManager::SaveFilePath() {
  auto folder = DataFolder();
  if (!folder) return folder;
  return *folder / (savePath + ".gd");
}

bool DataManager::Save() {
  const auto path = SaveFilePath();
  platform::Status saved = path ? platform::files::CreateFolder(path->parent_path())
                                : platform::Status(platform::Error{path.error()});
  if (saved) saved = platform::files::WriteAtomically(*path, EncodeSaveData(pd::saveData()));
  if (!saved) engine::log::Warning("save not written, going on with the record in memory: " + saved.error());
  return saved.ok();
}

LoadOutcome DataManager::Load() {
  pd::saveData() = SaveData{};
  const auto path = SaveFilePath();
  if (!path) {
    engine::log::Warning("no save file: " + path.error() + "; starting on a fresh record");
    return {LoadOutcome::Kind::Fresh, {}, path.error()};
  }
  if (!platform::files::Exists(*path)) return {LoadOutcome::Kind::Fresh, {}, {}};

  const auto bytes = platform::files::ReadAll(*path, kMaxSaveFileBytes);
  auto record = bytes ? DecodeSaveData(*bytes) : platform::Result<SaveData>(platform::Error{bytes.error()});
  if (!record) return SetAside(*path, record.error());
  pd::saveData() = std::move(*record);
  return {LoadOutcome::Kind::Read, {}, {}};
}
