#pragma once
// Process-wide state of the game that is not saved. Each field of gv names
// its slot in one record of start values, so a new game can go back to all
// of them at once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/settings.h"

class Core;

struct GvStartValues {
  std::int32_t gamesSinceLastAskedRate = 5;
  std::int32_t score = 0;
  double level_one_close = 0;  // the remote default is 1: off until FBRef has run
  double game_easier_on_loss = 0;
  double crash_less_on_loss = 0;
  bool testGA = false;
  bool didLose = false;
  bool debugActive = false;
  std::string storeAddress = platform::Settings{}.storeAddress;  // where the rate prompt sends a player
  // The settings screen's links, and whether its consent button shows.
  std::string privacyPolicyAddress = platform::Settings{}.privacyPolicyAddress;
  std::string termsAddress = platform::Settings{}.termsAddress;
  bool consentRegion = platform::Settings{}.consentRegion;
  bool askConsentAtLaunch = platform::Settings{}.askConsentAtLaunch;  // the consent pages before the game
  bool consentScene = platform::Settings{}.consentScene;  // those pages as a first scene of their own
  std::int32_t forcedCar = -1;
  std::int32_t levelSelectActive = -1;  // -1 in regular play, else the replayed board id
  std::int32_t rawLevelSelectID = -1;
  std::int32_t rawLevelSelectExclusiveID = -1;
  bool megaCollectActive = false;
  bool levelIsComplete = false;
  bool didCollectDouble = false;
  std::int32_t cashCollectedThisLevel = 0;
  std::vector<std::int32_t> boards;  // board ids of the regular levels in play order
  std::int32_t activeBoardID = -1;  // the board on screen, -1 for none; kept by the dispatcher
  Core* core = nullptr;  // the game's controller; only the game itself reaches into it
};

class gv {
  static inline GvStartValues values_{};

 public:
  static inline std::int32_t& gamesSinceLastAskedRate = values_.gamesSinceLastAskedRate;
  static inline std::int32_t& score = values_.score;
  static inline double& level_one_close = values_.level_one_close;
  static inline double& game_easier_on_loss = values_.game_easier_on_loss;
  static inline double& crash_less_on_loss = values_.crash_less_on_loss;
  static inline bool& testGA = values_.testGA;
  static inline bool& didLose = values_.didLose;
  static inline bool& debugActive = values_.debugActive;
  static inline std::string& storeAddress = values_.storeAddress;
  static inline std::string& privacyPolicyAddress = values_.privacyPolicyAddress;
  static inline std::string& termsAddress = values_.termsAddress;
  static inline bool& consentRegion = values_.consentRegion;
  static inline bool& askConsentAtLaunch = values_.askConsentAtLaunch;
  static inline bool& consentScene = values_.consentScene;
  static inline std::int32_t& forcedCar = values_.forcedCar;
  static inline std::int32_t& levelSelectActive = values_.levelSelectActive;
  static inline std::int32_t& rawLevelSelectID = values_.rawLevelSelectID;
  static inline std::int32_t& rawLevelSelectExclusiveID = values_.rawLevelSelectExclusiveID;
  static inline bool& megaCollectActive = values_.megaCollectActive;
  static inline bool& levelIsComplete = values_.levelIsComplete;
  static inline bool& didCollectDouble = values_.didCollectDouble;
  static inline std::int32_t& cashCollectedThisLevel = values_.cashCollectedThisLevel;
  static inline std::vector<std::int32_t>& boards = values_.boards;
  static inline std::int32_t& activeBoardID = values_.activeBoardID;
  static inline Core*& core = values_.core;

  // The current level's board and points goal (gv_levels.cpp).
  static std::int32_t GetBoardID();
  static std::int32_t GetPointsRequired();
  // Where the garage's grid opens, given the best vehicle type owned
  // (gv_garage.cpp); it keeps that type near the top of the view.
  static float GetGarageScrollLoc(std::int32_t highestOwnedId);

  // Every field back to its start value. Only for tests and the boot of a
  // new game: within a game the state is never reset as a whole.
  static void ResetForNewGame() { values_ = GvStartValues{}; }
};
