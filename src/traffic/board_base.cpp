/*
 * Serves a board's shared data during play: the speed modifier of a lane, the cash lines of a
 * direction, a random spawner and the blinking danger arrows. Lanes and modifiers are matched by
 * position in their lists. A flash is queued at once as a series of timed toggles, and each toggle
 * checks for itself that the run is still on.
 */
#include "traffic/board_base.h"

#include <algorithm>
#include <array>

#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/directions.h"
#include "ui/util/util.h"

namespace {

// Where the first level shows its first four cash lines, in the board's space.
constexpr std::array<engine::Vec3, 4> kFirstLevelLinePositions{{
    {-1.963f, 1.006f, 0}, {1.95f, 1.015f, 0}, {-0.004f, 2.926f, 0}, {-0.006f, -0.972f, 0}}};
// An even count, so a full flash leaves the arrow as it found it. The last toggle comes at 9 ×
// 0.15 = 1.35 seconds.
constexpr int kFlashToggles = 10;
constexpr double kFlashInterval = 0.15;

void Toggle(engine::GameObject* arrow) {
  if (arrow) arrow->SetActive(!arrow->activeSelf());
}

}  // namespace

// The lane's position picks the modifier unchecked, so velocityModifiers must be at least as long
// as carSpawners.
float BoardBase::GetVelocityModifier(const CarSpawn* spawnData) const {
  auto found = std::find(carSpawners.begin(), carSpawners.end(), spawnData);
  if (found == carSpawners.end()) return 0;
  return velocityModifiers[static_cast<std::size_t>(found - carSpawners.begin())];
}

// The first level leaves the dim lines as they are and moves the bright ones to fixed places; a
// line in slot 4 or later goes to the origin.
void BoardBase::SetCashLinesActive() {
  const bool firstLevel = pd::saveData().activeLevel == 0;
  for (std::size_t i = 0; i < cashLinesInactive.size(); ++i) {
    engine::GameObject* dim = cashLinesInactive[i];
    engine::GameObject* line = i < cashLines.size() ? cashLines[i] : nullptr;
    if (dim && !firstLevel) dim->SetActive(true);
    if (!line) continue;
    line->SetActive(true);
    if (!firstLevel) continue;
    if (auto* image = line->GetComponent<engine::Image>()) image->sprite = "lineHighligh";
    line->transform().SetLocalPosition(i < kFirstLevelLinePositions.size() ? kFirstLevelLinePositions[i]
                                                                           : engine::Vec3{});
  }
}

void BoardBase::TurnOffSpawners() {
  for (CarSpawn* lane : carSpawners) lane->gameObject().SetActive(false);
}

// Needs at least one lane, as the index is not checked.
CarSpawn* BoardBase::GetRandomSpawner() {
  return carSpawners[static_cast<std::size_t>(Util::Rand(static_cast<int>(carSpawners.size())))];
}

LineData BoardBase::GetLine(const std::string& direction) const {
  const auto index = static_cast<std::size_t>(directions::CashLineIndex(direction, boardID));
  LineData data;
  // Validated boards always hold the slot; a short list gives no line rather than a fault.
  if (index < cashLines.size()) data.cashLine = cashLines[index];
  if (index < cashLinesInactive.size()) data.cashLineInactive = cashLinesInactive[index];
  return data;
}

// Both arrows share the one skip: if FlashDanger uses it up, the first FlashDanger2 goes through.
bool BoardBase::TakeFlashRequest() {
  if (!skipFirstDanger) return true;
  skipFirstDanger = false;
  return false;
}

void BoardBase::FlashDanger() {
  if (!TakeFlashRequest()) return;
  for (int i = 0; i < kFlashToggles; ++i) Invoke<&BoardBase::FlashLoop>(i * kFlashInterval);
}

void BoardBase::FlashDanger2() {
  if (!TakeFlashRequest()) return;
  for (int i = 0; i < kFlashToggles; ++i) Invoke<&BoardBase::FlashLoop2>(i * kFlashInterval);
}

// A board without a dispatcher counts as still running.
bool BoardBase::RunIsOver() const { return carManager && carManager->RunIsOver(); }

// Climbs from the object itself, so the nearest board wins.
BoardBase* BoardBase::Holding(engine::GameObject& object) {
  for (engine::GameObject* at = &object; at; at = at->parent())
    if (auto* board = at->GetComponent<BoardBase>()) return board;
  return nullptr;
}

// Checked at each toggle, so flashes queued before a crash stop changing the arrow after it.
void BoardBase::FlashLoop() {
  if (!RunIsOver()) Toggle(DangerArrow);
}

void BoardBase::FlashLoop2() {
  if (!RunIsOver()) Toggle(DangerArrow2);
}
