#pragma once
// Opens a web page in the user's browser.
#include <string>

namespace platform {

// An http or https address with something after the scheme and no spaces or
// control characters: all a page address may be.
bool IsWebAddress(const std::string& address);

// Only http and https addresses are opened, handed to xdg-open as one
// argument (never through a shell), without waiting for it; in a page, in a
// new tab that cannot reach back to the game's. Returns false, with one log
// line, when refused or when xdg-open cannot be started (or the tab opened).
bool OpenAddress(const std::string& address);

// Reaps the xdg-open processes that have ended, one log line for each that
// found no browser; the game's frame hook calls it, so nothing waits. A page
// starts no processes: nothing to reap there.
void ReportPageOpeners();
// The same after waiting for every one still running (a test's or the end's).
void FinishPageOpeners();

}  // namespace platform
