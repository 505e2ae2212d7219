#pragma once
// Reads and writes the save file: savePath + ".gd" in the data folder.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/mend_record.h"
#include "persistence/record_domain.h"
#include "persistence/save_data.h"
#include "platform/result.h"

// How Load() obtained the record; the game's start-up reports it.
struct LoadOutcome {
  enum class Kind {
    Read,        // the file held a readable record
    Fresh,       // no file (first launch): a record with the defaults
    SetAside,    // the file was not readable: moved to setAsidePath, fresh record
    Unreadable,  // as SetAside, but that failed: the file stays, no save replaces it until it is set aside
    Mended       // readable, with fields outside their domain brought in or bytes after the record left
                 // out; its bytes copied to copyPath
  };
  Kind kind = Kind::Fresh;
  std::filesystem::path setAsidePath;
  std::string problem;  // what was wrong with the file, or why Mended has no copy
  std::vector<MendedField> mended;
  std::size_t strayBytes = 0;      // after the record's end
  std::filesystem::path copyPath;  // empty if the copy failed
};

// "read", "fresh", "set-aside", "unreadable", "mended".
std::string_view OutcomeName(LoadOutcome::Kind kind);

class DataManager {
 public:
  static inline std::string savePath = "coresavernew3";

  // Empty goes back to the default per-application folder.
  static void SetDataFolder(std::filesystem::path folder);
  static platform::Result<std::filesystem::path> DataFolder();
  static platform::Result<std::filesystem::path> SaveFilePath();

  static void Init() {}
  // Writes pd::saveData() through a temporary file and a rename. A failure is
  // logged and leaves both the old file and the record in memory as they were.
  // An unreadable file Load could not set aside is tried again first; while it
  // stays, nothing is written over it.
  static bool Save();
  // Reads the file into pd::saveData(), or gives it a fresh record. An
  // unreadable file is set aside (moved, or copied where the move is refused),
  // never deleted, with one log line. A readable one is mended into the domain,
  // a log line per field and one for bytes after the record, its bytes kept
  // beside it; the next save writes the mended record alone.
  static LoadOutcome Load(const RecordDomain& domain = {});
  // The record Load would give, read without setting anything aside, copying
  // or logging, for a look ahead of the game's own Load.
  static SaveData Peek(const RecordDomain& domain = {});

 private:
  static platform::Status SetAsideTheUnreadable(const std::filesystem::path& path);

  static inline std::filesystem::path dataFolder_;
  // The unreadable file Load left in place; empty when there is none.
  static inline std::filesystem::path unreadableInPlace_;
};
