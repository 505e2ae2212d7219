#include "engine/render/draw_particles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// Reused from frame to frame: the game runs on one thread.
struct Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace

void DrawParticles(SDL_Renderer* renderer, const Texture& sprite, const ParticleSystem& system, const DrawItem& item,
                   const Affine2& space) {
  Affine2 toPixels = space;
  if (system.settings().space == SimulationSpace::Local) toPixels = space * item.world;
  // A screen canvas is its own frame, not the world the particles were born in.
  else if (item.screenSpace) toPixels = space * item.world * system.transform().WorldMatrix().Inverse();

  static Batch batch;
  batch.vertices.clear();
  batch.indices.clear();
  for (const Particle& particle : system.particles()) {
    const Color color = system.ColorOf(particle);
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    if (tint.a == 0) continue;
    const float half = system.SizeOf(particle) / 2;
    const Affine2 pose = toPixels * Affine2::Trs(particle.position, particle.rotation, {half, half});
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
