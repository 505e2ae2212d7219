// A vehicle catalogue file from anywhere: refused with a CatalogueError or read
// into rows that keep the catalogue's rules.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "progression/car_types.h"

namespace {

bool KeepsTheRules(const std::vector<CarData>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id != static_cast<int>(i) || rows[i].price < 0 || rows[i].value < 0) return false;
  return !rows.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    fuzz::Require(KeepsTheRules(ParseCarTypes(fuzz::AsText(data, size), "carTypes.json")),
                  "a catalogue read keeps its rules");
  } catch (const CatalogueError&) {
  }
  return 0;
}
