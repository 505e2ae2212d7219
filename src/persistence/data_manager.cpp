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

LoadOutcome Outcome(LoadOutcome::Kind kind, std::string problem = {}) {
  LoadOutcome outcome;
  outcome.kind = kind;
  outcome.problem = std::move(problem);
  return outcome;
}

LoadOutcome SetAside(const std::filesystem::path& path, std::string problem) {
  auto aside = platform::files::MoveAside(path, "damaged");
  LoadOutcome outcome =
      Outcome(aside ? LoadOutcome::Kind::SetAside : LoadOutcome::Kind::Unreadable, std::move(problem));
  if (aside) outcome.setAsidePath = *aside;
  const std::string where = aside ? "set aside as " + aside->string() : "not set aside (" + aside.error() + ")";
  engine::log::Warning("save file " + path.string() + " is unreadable (" + outcome.problem + "), " + where +
                       "; starting on a fresh record");
  return outcome;
}

LoadOutcome KeepMended(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::vector<MendedField> mended) {
  for (const MendedField& field : mended)
    engine::log::Warning("save file " + path.string() + ": " + field.Describe());
  auto copy = platform::files::CopyAside(path, "damaged", bytes);
  LoadOutcome outcome = Outcome(LoadOutcome::Kind::Mended, copy ? std::string() : copy.error());
  outcome.mended = std::move(mended);
  if (copy) outcome.copyPath = *copy;
  const std::string kept =
      copy ? "kept as " + copy->string() : "not kept (" + copy.error() + "); the next save replaces it";
  engine::log::Warning("save file " + path.string() + " as read is " + kept);
  return outcome;
}

}  // namespace

std::string_view OutcomeName(LoadOutcome::Kind kind) {
  switch (kind) {
    case LoadOutcome::Kind::Read: return "read";
    case LoadOutcome::Kind::Fresh: return "fresh";
    case LoadOutcome::Kind::SetAside: return "set-aside";
    case LoadOutcome::Kind::Unreadable: return "unreadable";
    case LoadOutcome::Kind::Mended: return "mended";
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

LoadOutcome DataManager::Load(const RecordDomain& domain) {
  pd::saveData() = SaveData{};
  const auto path = SaveFilePath();
  if (!path) {
    engine::log::Warning("no save file: " + path.error() + "; starting on a fresh record");
    return Outcome(LoadOutcome::Kind::Fresh, path.error());
  }
  if (!platform::files::Exists(*path)) return Outcome(LoadOutcome::Kind::Fresh);

  const auto bytes = platform::files::ReadAll(*path, kMaxSaveFileBytes);
  auto record = bytes ? DecodeSaveData(*bytes) : platform::Result<SaveData>(platform::Error{bytes.error()});
  if (!record) return SetAside(*path, record.error());
  std::vector<MendedField> mended = MendRecord(*record, domain);
  pd::saveData() = std::move(*record);
  if (mended.empty()) return Outcome(LoadOutcome::Kind::Read);
  return KeepMended(*path, *bytes, std::move(mended));
}
