#pragma once
// A particle system's living particles, one sprite quad each, oldest first.
// A GPU fills them all in one geometry call, far cheaper than a turned copy
// per particle; the software renderer's triangle filler divides twice a
// pixel, so there each particle is an upright copy of the sprite turned
// ahead of time to the nearest of a few angles.
#include "engine/render/texture.h"
#include "engine/render/turned_sprites.h"
#include "engine/scene/draw_list.h"

namespace engine {

class ParticleSystem;

// Maps the particles' simulation space to output pixels; space maps the
// item's frame (world or screen) to output pixels.
Affine2 ParticlesToPixels(const ParticleSystem& system, const DrawItem& item, const Affine2& space);

// Copies when `turned` is given and the pose allows it, else geometry.
void DrawParticles(SDL_Renderer* renderer, const Texture& sprite, TurnedSprites* turned,
                   const ParticleSystem& system, const Affine2& toPixels);

// Every particle as two triangles, in one call.
void DrawParticleGeometry(SDL_Renderer* renderer, const Texture& sprite, const ParticleSystem& system,
                          const Affine2& toPixels);

// Every particle as a copy of the sprite turned to the nearest of
// TurnedSprites::kTurns angles; false, drawing nothing, when toPixels
// mirrors, shears or stretches the particles or the sprite is not square.
bool DrawParticleCopies(SDL_Renderer* renderer, const Texture& sprite, TurnedSprites& turned,
                        const ParticleSystem& system, const Affine2& toPixels);

}  // namespace engine
