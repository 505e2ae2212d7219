#pragma once
#include <string>

namespace game {

// Makes a language current: its table, every bound text, the save record.
// An unknown code means English; a table that cannot be read keeps the
// language that was showing (English when none was yet).
void SetLanguage(std::string _str);

}  // namespace game
