#pragma once
// Opens a web page in the user's browser.
#include <string>

namespace platform {

// Only http and https addresses are opened, handed to xdg-open as one
// argument (never through a shell). Returns false when refused or failed.
bool OpenAddress(const std::string& address);

}  // namespace platform
