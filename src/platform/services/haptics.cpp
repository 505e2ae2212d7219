/*
 * PlayHaptic looks up the pattern's name and writes it to the debug log, keeping no state.
 */
#include "platform/services/haptics.h"

#include <string>

#include "engine/core/log.h"

namespace platform {

const char* HapticName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "selection";
    case HapticPattern::Success: return "success";
    case HapticPattern::Warning: return "warning";
    case HapticPattern::Failure: return "failure";
    case HapticPattern::LightImpact: return "light impact";
    case HapticPattern::MediumImpact: return "medium impact";
    case HapticPattern::HeavyImpact: return "heavy impact";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; callers
  // still get a printable string.
  return "?";
}

void PlayHaptic(HapticPattern pattern) { engine::log::Debug(std::string("haptic: ") + HapticName(pattern)); }

}  // namespace platform
