#pragma once
// How one particle looks on screen, for every way of drawing it.
#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/sdl_handles.h"

namespace engine {

inline SDL_Color ParticleTint(const ParticleSystem& system, const Particle& particle) {
  const Color color = system.ColorOf(particle);
  // Rounded half up, as std::lround would, without a call into the maths library.
  const auto channel = [](float value) {
    const float scaled = std::clamp(value, 0.0f, 1.0f) * 255;
    const int whole = static_cast<int>(scaled);
    return static_cast<Uint8>(whole + (scaled - static_cast<float>(whole) >= 0.5f));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The particle's quad in pixels: ±1 on both axes is its sprite's edges, +y its top.
inline Affine2 ParticlePose(const ParticleSystem& system, const Particle& particle, const Affine2& toPixels) {
  const float half = system.SizeOf(particle) / 2;
  return toPixels * Affine2::Trs(particle.position, particle.rotation, {half, half});
}

}  // namespace engine
