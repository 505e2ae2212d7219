#pragma once
// Every analytics event of the game goes through GA, which sends nothing
// without the player's analytics consent (SaveData::analyticsOn), read on
// every call. Progression and replay events belong to regular play only.
#include <string>

class GA {
 public:
  // Progression events of "Level " + id.
  static void LogLevelStart(int id);
  static void LogLevelComplete(int id, int money);
  static void LogLevelFail(int id, int money);
  // A design event; -1 stands for "no value". Also sent while gv::testGA is on.
  static void LogCustom(const std::string& name, float value = -1);
  // A level-select entry played, and its new best score; value is the entry's place in its tab.
  static void LogInfiniteStart(float value, bool exclusive);
  static void LogInfiniteEnd(float value, bool exclusive, float score);
  static void LogReplayLevel(float value);
  static void LogCarPurchase(int carID, int amt);
  // The game-over payout; nothing for no cash.
  static void LogCollectGold(int amt);
};
