#pragma once
// The vehicle catalogue: price, value and particle position of every type,
// read once from the resource "carTypes". Ownership is the save record's.
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/record_domain.h"
#include "progression/car_types.h"

class Cars {
 public:
  // The two special vehicles: always sent, never sold, no catalogue row.
  static constexpr int kSpecialIds[] = {1000, 1001};
  // What GetNextHighestCost answers when nothing is left to buy.
  static constexpr int kNothingToBuy = 999999999;

  // Read and checked on first use (ParseCarTypes' rules, CatalogueError
  // otherwise); rows by position, row i has id i.
  static const std::vector<CarData>& carTypes();
  // The next use reads the catalogue of the engine running then.
  static void ForgetTypes();
  // What the catalogue tells of a save record: the ids a player can own. Asked
  // for at boot, so a bad catalogue stops the game there.
  static RecordDomain SaveRecordDomain();

  // These three throw std::out_of_range for an id without a row (GetValue
  // accepts the special ids besides).
  static int GetPrice(int id);
  static int GetValue(int id);
  static float GetParticlePosition(int id);

  static int GetNextHighestCost();
  static int GetHighestOwnedID();
  // The save record's owned list itself.
  static std::vector<std::int32_t>& GetActiveCars();
  static bool CheckIsOwned(int id);

  static bool IsSpecial(int id);
  // "car_" + id; the special vehicles are "car_vip_0" and "car_vip_1".
  static std::string SpriteName(int id);
};
