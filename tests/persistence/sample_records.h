#pragma once
// Records the save-file tests share. The fixture ones have the values that
// tests/data/nrbf/SavePeer.cs gives them.
#include <string>
#include <vector>

#include "persistence/save_data.h"

namespace samples {

// Every field off its default, 40 + 40 high scores, gold above 2^32.
SaveData Full();
// As Full, with every field inside the bounds a load holds it to (Full has
// negative high scores).
SaveData FullInBounds();
// Negative gold and a language code in Japanese script.
SaveData Negative();
// A language code of 208 bytes, which needs a two-byte length.
SaveData LongLanguage();

struct Named {
  std::string name;
  SaveData record;
};
// The records every save -> load path must give back field for field.
std::vector<Named> RoundTrip();

}  // namespace samples
