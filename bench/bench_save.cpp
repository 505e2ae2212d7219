// The save file: a whole save (encode, write, flush, rename, flush the folder)
// and a whole load, of a record with 40 + 40 high scores; the codec alone beside
// them; and the safe write of that record's bytes beside the same steps in bare
// C calls.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "persistence/data_manager.h"
#include "platform/files/atomic_write.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"

namespace {

// The gold exceeds 32 bits, and the scores climb to 39 * 37 = 1443 and 39 * 113 = 4407, so the
// numbers vary in length. Every benchmark here uses this same record.
SaveData FortyAndForty() {
  SaveData record;
  record.gold = 5000000000;
  record.carsOwned = {0, 1, 2, 3, 4, 7, 12, 113};
  for (int i = 0; i < 40; ++i) {
    record.levelHighScores.push_back(i * 37);
    record.exclusiveHighScores.push_back(i * 113);
  }
  return record;
}

// A data folder of the benchmark's own, bound record included.
class Scratch {
 public:
  // mkdtemp rewrites the X's in place, so it needs the string's own buffer. If it fails, folder_
  // stays empty and ok() reports it. The address of record_ is handed out, so this object must
  // stay where it is while bound.
  Scratch() : record_(FortyAndForty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoomtown-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    DataManager::SetDataFolder(folder_);
    pd::Bind(&record_);
  }
  // Unbinds before record_ dies, and passes an error_code so that a failed removal does not throw
  // out of the destructor.
  ~Scratch() {
    pd::Bind(nullptr);
    DataManager::SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool ok() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }
  // Call only after a save has succeeded, since file_size throws when there is no file.
  std::uintmax_t FileBytes() const { return std::filesystem::file_size(*DataManager::SaveFilePath()); }

 private:
  std::filesystem::path folder_;
  SaveData record_;
};

void BM_Save(benchmark::State& state) {
  Scratch scratch;
  if (!scratch.ok()) return state.SkipWithError("no temporary folder");
  for (auto _ : state)
    if (!pd::save()) return state.SkipWithError("save failed");
  state.counters["file_bytes"] = static_cast<double>(scratch.FileBytes());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

// One save before the loop provides the file; every iteration then reads that same file again. Any
// outcome other than Read ends the run, so a load that fell back to something else is not timed.
void BM_Load(benchmark::State& state) {
  Scratch scratch;
  if (!scratch.ok() || !pd::save()) return state.SkipWithError("cannot write the file to load");
  for (auto _ : state) {
    if (DataManager::Load().kind != LoadOutcome::Kind::Read) return state.SkipWithError("load failed");
    benchmark::DoNotOptimize(pd::saveData().gold);
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
  const SaveData record = FortyAndForty();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSaveData(record));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

// Encoding happens once, outside the loop, so only decoding is timed.
void BM_Decode(benchmark::State& state) {
  const auto bytes = EncodeSaveData(FortyAndForty());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveData(bytes));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

void SaveWriteOurs(benchmark::State& state) {
  Scratch scratch;
  if (!scratch.ok()) return state.SkipWithError("no temporary folder");
  // Encoded up front, leaving only the file work on the clock.
  const auto bytes = EncodeSaveData(FortyAndForty());
  const std::filesystem::path target = scratch.folder() / "record.gd";
  for (auto _ : state)
    if (!platform::files::WriteAtomically(target, bytes)) return state.SkipWithError("write failed");
}

// Temporary file, write, flush, close, rename over the target, flush the folder.
bool WriteBare(const char* temporary, const char* target, const char* folder, const void* bytes,
               std::size_t size) {
  // O_TRUNC lets a temporary left by an earlier pass be reused, and O_NOFOLLOW makes the open fail
  // if that name is a symbolic link.
  const int file = ::open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (file < 0) return false;
  // A short write counts as failure and is not retried; the flush then does not run.
  const bool written = ::write(file, bytes, size) == static_cast<ssize_t>(size) && ::fsync(file) == 0;
  // close is tested first so the descriptor is released even after a failed write. The rename
  // comes only after a successful flush, so the target never names half-written data.
  if (::close(file) != 0 || !written || ::rename(temporary, target) != 0) return false;
  // The rename is a change to the folder, so the folder needs its own flush for the new name to
  // survive a power loss.
  const int handle = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  const bool flushed = ::fsync(handle) == 0;
  // Closing is the left operand so that it runs even when the flush failed.
  return ::close(handle) == 0 && flushed;
}

void SaveWriteBaseline(benchmark::State& state) {
  Scratch scratch;
  if (!scratch.ok()) return state.SkipWithError("no temporary folder");
  const auto bytes = EncodeSaveData(FortyAndForty());
  const std::string folder = scratch.folder().string(), target = folder + "/record.gd";
  // Kept beside the target because rename cannot cross file systems. All the paths are built
  // before the loop, so no string work is timed.
  const std::string temporary = target + ".tmp";
  for (auto _ : state)
    if (!WriteBare(temporary.c_str(), target.c_str(), folder.c_str(), bytes.data(), bytes.size()))
      return state.SkipWithError("write failed");
}

}  // namespace

BENCHMARK(SaveWriteOurs)->Name("SaveWrite/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveWriteBaseline)->Name("SaveWrite/baseline")->Unit(benchmark::kMicrosecond);
