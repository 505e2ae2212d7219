/*
 * Loads, mends and saves the game record, and tries to keep the bytes of a file that could not be
 * used as it was. Load resets pd::saveData(), decodes the file, mends the record and publishes it;
 * an unreadable file is moved or copied aside instead. If that fails, unreadableInPlace_ remembers
 * the path, and Save tries again before it writes. The folder and that path are static state, so
 * SetDataFolder and Load affect later saves.
 */
#include "persistence/data_manager.h"

#include "engine/core/log.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"
#include "platform/files/atomic_write.h"
#include "platform/files/data_folder.h"
#include "platform/files/move_aside.h"
#include "platform/files/read_file.h"
#include "platform/files/save_sync.h"

namespace {

// A real record is about a kilobyte; anything near this is not one.
constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

LoadOutcome Outcome(LoadOutcome::Kind kind, std::string problem = {}) {
  LoadOutcome outcome;
  outcome.kind = kind;
  outcome.problem = std::move(problem);
  return outcome;
}

// Where the file system refuses the rename, a copy keeps the bytes just as well;
// the file itself may then be replaced.
platform::Result<std::filesystem::path> SetAsideFile(const std::filesystem::path& path) {
  auto moved = platform::files::MoveAside(path, "damaged");
  if (moved) return moved;
  const auto bytes = platform::files::ReadAll(path, kMaxSaveFileBytes);
  // The move's error is reported, not the read's, since the move was the first thing to fail.
  if (!bytes) return platform::Error{moved.error()};
  auto copied = platform::files::CopyAside(path, "damaged", *bytes);
  if (!copied) return platform::Error{moved.error() + "; " + copied.error()};
  return copied;
}

// The kind follows from whether the bytes found a new place: SetAside with the path, Unreadable
// without. Load acts on Unreadable by remembering the file.
LoadOutcome SetAside(const std::filesystem::path& path, std::string problem) {
  auto aside = SetAsideFile(path);
  LoadOutcome outcome =
      Outcome(aside ? LoadOutcome::Kind::SetAside : LoadOutcome::Kind::Unreadable, std::move(problem));
  if (aside) outcome.setAsidePath = *aside;
  const std::string where = aside ? "set aside as " + aside->string()
                                  : "not set aside (" + aside.error() + "), no save replaces it until it is";
  engine::log::Warning("save file " + path.string() + " is unreadable (" + outcome.problem + "), " + where +
                       "; starting on a fresh record");
  return outcome;
}

// The original is copied, not moved, so it stays in place until the next save. A failed copy does
// not reject the record: the kind is still Mended, with the copy's error as the problem.
LoadOutcome KeepMended(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                       std::vector<MendedField> mended, std::size_t strayBytes) {
  for (const MendedField& field : mended)
    engine::log::Warning("save file " + path.string() + ": " + field.Describe());
  if (strayBytes)
    engine::log::Warning("save file " + path.string() + ": " + std::to_string(strayBytes) +
                         " bytes after the record, left out");
  auto copy = platform::files::CopyAside(path, "damaged", bytes);
  LoadOutcome outcome = Outcome(LoadOutcome::Kind::Mended, copy ? std::string() : copy.error());
  outcome.mended = std::move(mended);
  outcome.strayBytes = strayBytes;
  if (copy) outcome.copyPath = *copy;
  const std::string kept =
      copy ? "kept as " + copy->string() : "not kept (" + copy.error() + "); the next save replaces it";
  engine::log::Warning("save file " + path.string() + " as read is " + kept);
  return outcome;
}

// The file's bytes and the record they begin with, or why they hold none.
struct SaveFileRead {
  std::vector<std::uint8_t> bytes;
  platform::Result<LeadingRecord> leading;
};

// On a failed read the bytes are empty and leading carries the error, so callers test leading
// alone. The raw bytes come back too, because KeepMended copies them and Load measures them.
SaveFileRead ReadSaveFile(const std::filesystem::path& path) {
  auto bytes = platform::files::ReadAll(path, kMaxSaveFileBytes);
  if (!bytes) return {{}, platform::Error{bytes.error()}};
  auto leading = DecodeLeadingSaveData(*bytes);
  return {std::move(*bytes), std::move(leading)};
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

void DataManager::SetDataFolder(std::filesystem::path folder) {
  dataFolder_ = std::move(folder);
  // The remembered path was found under the former folder setting.
  unreadableInPlace_.clear();
}

platform::Result<std::filesystem::path> DataManager::DataFolder() {
  if (dataFolder_.empty()) return platform::files::DefaultDataFolder();
  return dataFolder_;
}

platform::Result<std::filesystem::path> DataManager::SaveFilePath() {
  auto folder = DataFolder();
  if (!folder) return folder;
  return *folder / (savePath + ".gd");
}

// A missing file, an unreadable one and a path that cannot be determined all give a default
// record, with no hint which it was. Mending happens on the local record; pd::saveData() is not
// touched.
SaveData DataManager::Peek(const RecordDomain& domain) {
  const auto path = SaveFilePath();
  if (!path || !platform::files::Exists(*path)) return {};
  SaveFileRead read = ReadSaveFile(*path);
  if (!read.leading) return {};
  MendRecord(read.leading->record, domain);
  return std::move(read.leading->record);
}

// Each step runs only if the one before succeeded, so the first error is the one logged. Setting
// the unreadable file aside has to come before WriteAtomically, which would replace it.
bool DataManager::Save() {
  const auto path = SaveFilePath();
  platform::Status saved = path ? platform::files::CreateFolder(path->parent_path())
                                : platform::Status(platform::Error{path.error()});
  if (saved) saved = SetAsideTheUnreadable(*path);
  if (saved) saved = platform::files::WriteAtomically(*path, EncodeSaveData(pd::saveData()));
  if (saved) platform::files::SaveWritten();
  if (!saved) engine::log::Warning("save not written, going on with the record in memory: " + saved.error());
  return saved.ok();
}

platform::Status DataManager::SetAsideTheUnreadable(const std::filesystem::path& path) {
  // The mark counts only for the path being saved to and only while a file is there; otherwise it
  // is dropped and the save goes ahead.
  if (unreadableInPlace_ != path || !platform::files::Exists(path)) {
    unreadableInPlace_.clear();
    return platform::Ok();
  }
  const auto aside = SetAsideFile(path);
  // The mark stays set, so the next Save tries again.
  if (!aside) return platform::Error{"the unreadable save file is still not set aside: " + aside.error()};
  engine::log::Warning("save file " + path.string() + " as read at start-up set aside as " + aside->string());
  unreadableInPlace_.clear();
  return platform::Ok();
}

LoadOutcome DataManager::Load(const RecordDomain& domain) {
  // Reset first, so that the early returns below leave a fresh record and not the one from before.
  pd::saveData() = SaveData{};
  unreadableInPlace_.clear();
  const auto path = SaveFilePath();
  if (!path) {
    engine::log::Warning("no save file: " + path.error() + "; starting on a fresh record");
    return Outcome(LoadOutcome::Kind::Fresh, path.error());
  }
  if (!platform::files::Exists(*path)) return Outcome(LoadOutcome::Kind::Fresh);

  SaveFileRead read = ReadSaveFile(*path);
  if (!read.leading) {
    LoadOutcome outcome = SetAside(*path, read.leading.error());
    if (outcome.kind == LoadOutcome::Kind::Unreadable) unreadableInPlace_ = *path;
    return outcome;
  }
  std::vector<MendedField> mended = MendRecord(read.leading->record, domain);
  pd::saveData() = std::move(read.leading->record);
  // With 1000 bytes in the file and a record length of 990 this gives 10. Such a file goes through
  // KeepMended even when no field was mended.
  const std::size_t strayBytes = read.bytes.size() - read.leading->length;
  if (mended.empty() && strayBytes == 0) return Outcome(LoadOutcome::Kind::Read);
  return KeepMended(*path, read.bytes, std::move(mended), strayBytes);
}
