/*
 * Turns each visible particle into four tinted vertices and six indices of one batch, then hands
 * the whole batch to SDL. The matrix for this comes from ParticlesToPixels, chosen by the space
 * the particles are simulated in.
 */
#include "engine/render/draw_particles.h"

#include <vector>

#include "engine/render/particle_quads.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Reused from frame to frame: the game runs on one thread.
struct Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace

// Matrices apply right to left: on a screen canvas a world position goes back to the system's
// local frame, then through the item to pixels.
Affine2 ParticlesToPixels(const ParticleSystem& system, const DrawItem& item, const Affine2& space) {
  if (system.settings().space == SimulationSpace::Local) return space * item.world;
  // A screen canvas is its own frame, not the world the particles were born in.
  if (item.screenSpace) return space * item.world * system.transform().WorldMatrix().Inverse();
  return space;
}

void DrawParticles(SDL_Renderer* renderer, const Texture& sprite, const ParticleSystem& system,
                   const Affine2& toPixels) {
  static Batch batch;
  // Clearing keeps the capacity, so a steady particle count allocates nothing new.
  batch.vertices.clear();
  batch.indices.clear();
  for (const Particle& particle : system.particles()) {
    const SDL_Color tint = ParticleTint(system, particle);
    if (tint.a == 0) continue;
    const Affine2 pose = ParticlePose(system, particle, toPixels);
    // Skipped particles add no vertices, so the base is the batch's size: the second quad starts
    // at 4 and uses 4, 5, 6, 4, 6, 7.
    const int first = static_cast<int>(batch.vertices.size());
    const auto corner = [&](Vec2 at, float u, float v) {
      const Vec2 p = pose.Apply(at);
      batch.vertices.push_back({{p.x, p.y}, tint, {u, v}});
    };
    corner({-1, 1}, 0, 0), corner({1, 1}, 1, 0), corner({1, -1}, 1, 1), corner({-1, -1}, 0, 1);
    for (int index : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(first + index);
  }
  if (batch.indices.empty()) return;
  SDL_Texture* texture = sprite.handle.get();
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                     batch.indices.data(), static_cast<int>(batch.indices.size()));
}

}  // namespace engine
