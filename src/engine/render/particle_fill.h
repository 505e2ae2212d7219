#pragma once
// Particles drawn by hand straight into the pixels of a software renderer's
// surface, for a fraction of what its triangle filler costs (two divisions a
// pixel). The same sums as SDL's blend of a colour-modulated texture sampled
// at the nearest texel, at pixel centres.
#include "engine/render/particle_blend.h"

namespace engine {

class ParticleSystem;

// Whether FillParticles can draw into target's pixel format.
bool CanFillParticles(const SDL_Surface& target);

// Every living particle of system, oldest first, inside clip (pixels of
// target, within it); toPixels maps the particles' simulation space to
// target's pixels; kernel is the blend, the fastest this machine runs
// unless a test asks for another.
// The renderer must have flushed what it queued before.
void FillParticles(SDL_Surface& target, const SDL_Rect& clip, const Pixels& sprite,
                   const ParticleSystem& system, const Affine2& toPixels,
                   FillKernel kernel = FastestFillKernel());

}  // namespace engine
