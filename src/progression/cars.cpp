#include "progression/cars.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "persistence/pd.h"
#include "ui/util/util.h"

namespace {

std::vector<CarData> LoadCarTypes() {
  const auto json = nlohmann::json::parse(engine::Engine::Current().resources().ReadText("carTypes"));
  std::vector<CarData> rows;
  for (const auto& row : json.at("carTypes")) {
    CarData car{row.at("id").get<int>(), row.at("price").get<int>(), row.at("value").get<int>(),
                row.value("particleX", 0.0f)};
    // Rows are found by position, so a misplaced row would price the wrong type.
    if (car.id != static_cast<int>(rows.size()))
      throw std::runtime_error("carTypes: row " + std::to_string(rows.size()) + " has id " + std::to_string(car.id));
    rows.push_back(car);
  }
  return rows;
}

}  // namespace

const std::vector<CarData>& Cars::carTypes() {
  static const std::vector<CarData> rows = LoadCarTypes();
  return rows;
}

int Cars::GetPrice(int id) { return carTypes().at(id).price; }

int Cars::GetValue(int id) {
  if (IsSpecial(id)) {
    const int highest = GetHighestOwnedID();
    Util::trace("HIGHEST OWNED IS: " + std::to_string(highest) + "  " + std::to_string(carTypes().size()));
    return carTypes().at(highest).value;
  }
  return carTypes().at(id).value;
}

float Cars::GetParticlePosition(int id) { return carTypes().at(id).particleX; }

int Cars::GetNextHighestCost() {
  for (const CarData& car : carTypes())
    if (!CheckIsOwned(car.id) && car.price >= 0) return car.price;
  return kNothingToBuy;
}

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

bool Cars::IsSpecial(int id) { return std::ranges::find(kSpecialIds, id) != std::end(kSpecialIds); }

std::string Cars::SpriteName(int id) {
  if (IsSpecial(id)) return "car_vip_" + std::to_string(id - kSpecialIds[0]);
  return "car_" + std::to_string(id);
}
