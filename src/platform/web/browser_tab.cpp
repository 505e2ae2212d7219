#include <emscripten.h>

#include "engine/core/log.h"
#include "platform/services/browser.h"

// "noopener": the new tab gets no handle on the game's page; null then comes
// back even when the tab opened, so only a throw (a blocked call) is a failure.
// clang-format off
EM_JS(int, zoomtown_open_in_new_tab, (const char* address), {
  try {
    window.open(UTF8ToString(address), "_blank", "noopener");
    return 1;
  } catch (error) {
    return 0;
  }
});
// clang-format on

namespace platform {

bool OpenAddress(const std::string& address) {
  if (!IsWebAddress(address)) {
    engine::log::Warning("refused to open a page that is not a web address");
    return false;
  }
  if (zoomtown_open_in_new_tab(address.c_str()) == 0) {
    engine::log::Warning("the browser refused to open " + address);
    return false;
  }
  return true;
}

void ReportPageOpeners() {}

void FinishPageOpeners() {}

}  // namespace platform
