/*
 * Tells web addresses by a case-sensitive prefix and their bytes alone; the host is not parsed.
 */
#include "platform/services/browser.h"

namespace platform {

bool IsWebAddress(const std::string& address) {
  std::size_t schemeLength = 0;
  if (address.rfind("https://", 0) == 0) schemeLength = 8;
  else if (address.rfind("http://", 0) == 0) schemeLength = 7;
  if (schemeLength == 0 || address.size() == schemeLength) return false;
  // Unsigned, since bytes from 0x80 up could otherwise be negative and refused as blanks.
  for (const char c : address)
    if (const auto byte = static_cast<unsigned char>(c); byte <= ' ' || byte == 0x7f) return false;
  return true;
}

}  // namespace platform
