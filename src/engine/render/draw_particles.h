#pragma once
// A particle system's living particles, one sprite quad each, oldest first,
// all in one geometry call: far cheaper than a turned copy per particle.
#include "engine/render/texture.h"
#include "engine/scene/draw_list.h"

namespace engine {

class ParticleSystem;

// Maps the particles' simulation space to output pixels; space maps the
// item's frame (world or screen) to output pixels.
Affine2 ParticlesToPixels(const ParticleSystem& system, const DrawItem& item, const Affine2& space);

void DrawParticles(SDL_Renderer* renderer, const Texture& sprite, const ParticleSystem& system,
                   const Affine2& toPixels);

}  // namespace engine
