#pragma once
// A data folder of its own and a record bound the way the controller binds its own.
#include <gtest/gtest.h>

#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "support/temp_folder.h"

class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() {
    DataManager::SetDataFolder(folder_.path());
    pd::Bind(&record_);
  }
  ~SaveFileTest() override {
    pd::Bind(nullptr);
    DataManager::SetDataFolder({});
  }

  // Spelled out rather than asked of DataManager, so a wrong name shows.
  std::filesystem::path SaveFile() const { return folder_ / "coresavernew3.gd"; }

  testing_support::TempFolder folder_;
  SaveData record_;  // stands in for the controller's
};
