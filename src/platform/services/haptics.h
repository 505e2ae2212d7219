#pragma once
// The phone's haptic patterns. The desktop has no motor: a pattern becomes a
// debug log line ("haptic: <name>"), which is also how tests see it.
namespace platform {

enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

const char* HapticName(HapticPattern pattern);
void PlayHaptic(HapticPattern pattern);

}  // namespace platform
