// The game's whole start-up on a save record whose every field comes from the
// fuzzer: written as an earlier launch would, booted as the program boots
// headless, played a little. The record it runs on must be in its domain.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/zoomtown_game.h"
#include "engine/engine.h"
#include "fuzz_support.h"
#include "game/core/core.h"
#include "persistence/mend_record.h"
#include "persistence/pd.h"
#include "persistence/save_codec.h"
#include "progression/cars.h"
#include "support/game_launch.h"

namespace {

constexpr int kFramesOfPlay = 60;  // a second of play after the start-up
// Both ends are allowed, so a list holds 0 to 64 entries; the length is drawn first and then each
// entry over the full int32 range.
constexpr std::size_t kLongestList = 64;
constexpr std::size_t kLongestLanguage = 64;

std::vector<std::int32_t> List(FuzzedDataProvider& in) {
  std::vector<std::int32_t> list(in.ConsumeIntegralInRange<std::size_t>(0, kLongestList));
  for (std::int32_t& entry : list) entry = in.ConsumeIntegral<std::int32_t>();
  return list;
}

// The order of the draws decides which input bytes reach which field, so moving or inserting one
// changes what every saved input means. Once the bytes run out, a bool is false, a list is empty
// and an integer is its type's minimum, not 0.
SaveData Record(FuzzedDataProvider& in) {
  SaveData r;
  r.gold = in.ConsumeIntegral<std::int64_t>();
  r.activeLanguage = in.ConsumeRandomLengthString(kLongestLanguage);
  r.audioEnabled = in.ConsumeBool();
  r.firstOpen = in.ConsumeBool();
  r.haptics = in.ConsumeBool();
  r.activeLevel = in.ConsumeIntegral<std::int32_t>();
  r.previousLevelPlayed = in.ConsumeIntegral<std::int32_t>();
  r.didEnjoy = in.ConsumeIntegral<std::int32_t>();
  r.gamesSinceEnjoyed = in.ConsumeIntegral<std::int32_t>();
  r.carsOwned = List(in);
  r.tollsOnboarding = in.ConsumeIntegral<std::int32_t>();
  r.hasShownTolls = in.ConsumeBool();
  r.passedReward = in.ConsumeIntegral<std::int32_t>();
  r.levelHighScores = List(in);
  r.exclusiveHighScores = List(in);
  r.lives = in.ConsumeIntegral<std::int32_t>();
  r.gdprPassed = in.ConsumeIntegral<std::int32_t>();
  r.hasAcceptedGDPR = in.ConsumeIntegral<std::int32_t>();
  r.personalisedAds = in.ConsumeIntegral<std::int32_t>();
  r.analyticsOn = in.ConsumeIntegral<std::int32_t>();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::filesystem::path folder = fuzz::Scratch() / "data";
  // One process runs many inputs in the same scratch folder, so what an earlier run saved must go
  // before this record is written.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  testing_support::WriteBytes(folder / (DataManager::savePath + ".gd"), EncodeSaveData(Record(in)));

  auto engine = std::make_unique<engine::Engine>(engine::Engine::Options{});
  app::ZoomtownGame game(folder);
  game.Boot(*engine);
  Core* core = testing_support::StepUntilTheGameStarts(*engine);
  fuzz::Require(core != nullptr, "the game starts");
  // A copy, since MendRecord changes the record it is given; an empty result means there was
  // nothing to mend.
  SaveData running = core->saveData;
  fuzz::Require(MendRecord(running, Cars::SaveRecordDomain()).empty(),
                "the game starts on a record in its domain");
  for (int frame = 0; frame < kFramesOfPlay; ++frame) engine->Step({});
  // Quitting comes while the engine still exists. The reset is explicit because at scope exit the
  // game, declared later, would be destroyed before the engine.
  game.OnQuit();
  engine.reset();
  pd::Bind(nullptr);
  return 0;
}
