#pragma once
// What a written save file still needs to outlive the program: nothing on the
// desktop, where it is on the disk; in a page, a copy into the browser's
// storage, since the page's files live in memory.
namespace platform::files {

// Called after every save file written in full.
void SaveWritten();

}  // namespace platform::files
