// The save file: a whole save (encode, write, flush, rename, flush the folder)
// and a whole load, of a record with 40 + 40 high scores; the codec alone beside them.
#include <stdlib.h>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"

namespace {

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
  Scratch() : record_(FortyAndForty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zoomtown-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    DataManager::SetDataFolder(folder_);
    pd::Bind(&record_);
  }
  ~Scratch() {
    pd::Bind(nullptr);
    DataManager::SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  bool ok() const { return !folder_.empty(); }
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

void BM_Decode(benchmark::State& state) {
  const auto bytes = EncodeSaveData(FortyAndForty());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveData(bytes));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

}  // namespace
