#pragma once
// Every analytics event of the game goes through GA, which sends nothing
// without the player's analytics consent.
#include <string>

class GA {
 public:
  // A design event; -1 stands for "no value". Also sent while gv::testGA is on.
  static void LogCustom(const std::string& name, float value = -1);
};
