#pragma once
// The vehicle catalogue's file: one row per type, found by position.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct CarData {
  int id = 0;
  int price = 0;
  int value = 0;
  float particleX = 0;
};

// Names the file, the row where there is one, and the rule it breaks.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The rows of a carTypes file: {"carTypes": [{"id", "price", "value", "particleX"?}, ...]}.
// Throws CatalogueError unless row i has id i, price and value are integers of
// at least 0, particleX (0 when absent) is a number, no id is a special
// vehicle's and every starting vehicle of a fresh record has a row.
std::vector<CarData> ParseCarTypes(std::string_view text, const std::string& file);
