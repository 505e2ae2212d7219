#include "engine/render/draw_particles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color TintOf(const ParticleSystem& system, const Particle& particle) {
  const Color color = system.ColorOf(particle);
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

// The particle's quad: ±1 on both axes is its sprite's edges.
Affine2 PoseOf(const ParticleSystem& system, const Particle& particle, const Affine2& toPixels) {
  const float half = system.SizeOf(particle) / 2;
  return toPixels * Affine2::Trs(particle.position, particle.rotation, {half, half});
}

// Whether toPixels keeps a square square and unmirrored, the sprite's pixel
// rows running along +x and its columns along −y (pixels are y down).
bool KeepsSquares(const Affine2& toPixels) {
  const Vec2 across = toPixels.ApplyVector({1, 0}), down = toPixels.ApplyVector({0, -1});
  const float turn = across.x * down.y - across.y * down.x;
  const float dot = across.x * down.x + across.y * down.y;
  const float stretch = (across.x * across.x + across.y * across.y) - (down.x * down.x + down.y * down.y);
  return turn > 0 && std::abs(dot) <= 1e-3f * turn && std::abs(stretch) <= 1e-3f * turn;
}

int NearestTurn(Vec2 across) {
  constexpr float kTurnsPerRadian = TurnedSprites::kTurns / 6.2831853f;
  const int turn = static_cast<int>(std::lround(std::atan2(across.y, across.x) * kTurnsPerRadian));
  return (turn % TurnedSprites::kTurns + TurnedSprites::kTurns) % TurnedSprites::kTurns;
}

// Reused from frame to frame: the game runs on one thread.
struct Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace

Affine2 ParticlesToPixels(const ParticleSystem& system, const DrawItem& item, const Affine2& space) {
  if (system.settings().space == SimulationSpace::Local) return space * item.world;
  // A screen canvas is its own frame, not the world the particles were born in.
  if (item.screenSpace) return space * item.world * system.transform().WorldMatrix().Inverse();
  return space;
}

void DrawParticles(SDL_Renderer* renderer, const Texture& sprite, TurnedSprites* turned,
                   const ParticleSystem& system, const Affine2& toPixels) {
  if (turned && DrawParticleCopies(renderer, sprite, *turned, system, toPixels)) return;
  DrawParticleGeometry(renderer, sprite, system, toPixels);
}

void DrawParticleGeometry(SDL_Renderer* renderer, const Texture& sprite, const ParticleSystem& system,
                          const Affine2& toPixels) {
  static Batch batch;
  batch.vertices.clear();
  batch.indices.clear();
  for (const Particle& particle : system.particles()) {
    const SDL_Color tint = TintOf(system, particle);
    if (tint.a == 0) continue;
    const Affine2 pose = PoseOf(system, particle, toPixels);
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

bool DrawParticleCopies(SDL_Renderer* renderer, const Texture& sprite, TurnedSprites& turned,
                        const ParticleSystem& system, const Affine2& toPixels) {
  if (sprite.size.x != sprite.size.y || !KeepsSquares(toPixels)) return false;
  for (const Particle& particle : system.particles()) {
    const SDL_Color tint = TintOf(system, particle);
    if (tint.a == 0) continue;
    const Affine2 pose = PoseOf(system, particle, toPixels);
    const Vec2 across = pose.ApplyVector({1, 0});
    const TurnedSprites::Turned* copy = turned.Get(sprite, NearestTurn(across));
    if (!copy) continue;
    const Vec2 centre = pose.Apply({0, 0});
    const float pixelsPerTexel = std::hypot(across.x, across.y) * 2 / sprite.size.x;
    // Edges rounded on their own, so neighbouring copies neither gap nor overlap.
    const auto edge = [&](float at, float texels) { return static_cast<int>(std::lround(at + texels * pixelsPerTexel)); };
    const int left = edge(centre.x, copy->offset.x), right = edge(centre.x, copy->offset.x + copy->texture.size.x);
    const int top = edge(centre.y, copy->offset.y), bottom = edge(centre.y, copy->offset.y + copy->texture.size.y);
    if (right <= left || bottom <= top) continue;
    SDL_Texture* texture = copy->texture.handle.get();
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect at{left, top, right - left, bottom - top};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
  }
  return true;
}

}  // namespace engine
