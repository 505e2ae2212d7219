#pragma once
// How every part of the game reaches the one player record and asks for it to be written.
#include "persistence/save_data.h"

class pd {
 public:
  // The record the controller handed over; pd keeps one of its own until then
  // (tools and tests that run without a controller use it).
  static SaveData& saveData();
  // The controller hands over the record it owns; nullptr goes back to pd's own.
  static void Bind(SaveData* record);
  // Back to pd's own record, fresh. For the boot of a new game and for tests.
  static void Reset();
  // Writes the whole record now: DataManager::Save().
  static bool save();
  static void Setup() {}
};
