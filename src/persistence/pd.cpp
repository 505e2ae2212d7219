/*
 * Hands out one shared record through a pointer that starts at a function-local static and returns
 * there whenever null is bound.
 */
#include "persistence/pd.h"

#include "persistence/data_manager.h"

namespace {

SaveData& Own() {
  static SaveData own;
  return own;
}

SaveData*& Bound() {
  static SaveData* bound = &Own();
  return bound;
}

}  // namespace

SaveData& pd::saveData() { return *Bound(); }

void pd::Bind(SaveData* record) { Bound() = record ? record : &Own(); }

void pd::Reset() {
  Bind(nullptr);
  Own() = SaveData{};
}

bool pd::save() { return DataManager::Save(); }
