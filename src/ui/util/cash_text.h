#pragma once
// Cash as the game shows it: "$" and the number, without separators.
#include <cstdint>
#include <string>

inline std::string CashText(std::int64_t amount) {
  // Appending (rather than "$" + ...) also keeps GCC 12's -Wrestrict false alarm away.
  return std::string("$").append(std::to_string(amount));
}
