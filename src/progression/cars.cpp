/*
 * Answers questions about vehicles from two sources: the catalogue rows, loaded through the
 * running engine and cached, and the owned list in the save record. Row lookups go through
 * carTypes(), which fills the cache when it is empty; ForgetTypes empties it again.
 */
#include "progression/cars.h"

#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "persistence/pd.h"
#include "ui/util/util.h"

namespace {

std::vector<CarData> LoadCarTypes() {
  const engine::Resources& resources = engine::Engine::Current().resources();
  return ParseCarTypes(resources.ReadText("carTypes"), resources.Path("carTypes").string());
}

// Kept until the next game, which may run over another catalogue file.
std::optional<std::vector<CarData>>& Rows() {
  static std::optional<std::vector<CarData>> rows;
  return rows;
}

}  // namespace

// The reference points into the cache, so don't keep it across ForgetTypes. If loading throws, the
// cache stays empty and the next call tries again.
const std::vector<CarData>& Cars::carTypes() {
  std::optional<std::vector<CarData>>& rows = Rows();
  if (!rows) rows = LoadCarTypes();
  return *rows;
}

void Cars::ForgetTypes() { Rows().reset(); }

RecordDomain Cars::SaveRecordDomain() {
  std::vector<int> ids;
  for (const CarData& car : carTypes()) ids.push_back(car.id);
  return {std::move(ids)};
}

int Cars::GetPrice(int id) { return carTypes().at(id).price; }

int Cars::GetValue(int id) {
  if (IsSpecial(id)) {
    // A special vehicle has no row and takes the value of the highest owned id: with 0, 3 and 7
    // owned, 1000 is worth what row 7 is.
    const int highest = GetHighestOwnedID();
    Util::trace("HIGHEST OWNED IS: " + std::to_string(highest) + "  " + std::to_string(carTypes().size()));
    return carTypes().at(highest).value;
  }
  return carTypes().at(id).value;
}

float Cars::GetParticlePosition(int id) { return carTypes().at(id).particleX; }

// Takes the first unowned row in catalogue order, not the cheapest: with 0, 1 and 3 owned the
// answer is row 2's price.
int Cars::GetNextHighestCost() {
  for (const CarData& car : carTypes())
    if (!CheckIsOwned(car.id)) return car.price;
  return kNothingToBuy;
}

// An empty list also gives 0, the first row's id.
int Cars::GetHighestOwnedID() {
  int highest = 0;
  for (int id : GetActiveCars()) highest = std::max(highest, id);
  return highest;
}

std::vector<std::int32_t>& Cars::GetActiveCars() { return pd::saveData().carsOwned; }

bool Cars::CheckIsOwned(int id) {
  const auto& owned = GetActiveCars();
  return std::find(owned.begin(), owned.end(), id) != owned.end();
}

bool Cars::IsSpecial(int id) {
  return std::find(std::begin(kSpecialIds), std::end(kSpecialIds), id) != std::end(kSpecialIds);
}

std::string Cars::SpriteName(int id) {
  if (IsSpecial(id)) return "car_vip_" + std::to_string(id - kSpecialIds[0]);
  return "car_" + std::to_string(id);
}
