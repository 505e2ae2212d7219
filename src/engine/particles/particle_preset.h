#pragma once
// Effects as data: one JSON file per preset under assets/fx, read by resource
// name. Every key is optional (the defaults of ParticleSettings), unknown keys
// are refused so a typo cannot pass silently. Ranges are [min, max] or one
// number; colours "RRGGBB" or "RRGGBBAA"; keys over life [time, value].
#include <string_view>

#include "engine/particles/particle_settings.h"

namespace engine {

class Resources;

// Throws std::runtime_error naming the preset and the key at fault.
ParticleSettings ParseParticlePreset(std::string_view name, std::string_view json);
// Also throws MissingResource.
ParticleSettings LoadParticlePreset(const Resources& resources, std::string_view name);

}  // namespace engine
