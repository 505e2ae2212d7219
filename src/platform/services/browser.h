#pragma once
// Opens a web page in the user's browser.
#include <string>

namespace platform {

// An http or https address with something after the scheme and no spaces or
// control characters: all a page address may be.
bool IsWebAddress(const std::string& address);

// Only http and https addresses are opened, handed to xdg-open as one
// argument (never through a shell). Returns false when refused or failed.
bool OpenAddress(const std::string& address);

}  // namespace platform
