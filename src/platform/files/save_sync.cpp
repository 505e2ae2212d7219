#include "platform/files/save_sync.h"

namespace platform::files {

// The atomic write flushed the file and its folder already.
void SaveWritten() {}

}  // namespace platform::files
