#pragma once
// The first level's celebration, shown instead of the level-complete panel:
// a check mark lands and stars burst. The controller hides it and opens the
// game-over screen.
#include "engine/scene/component.h"
#include "game/results/result_listener.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class BaseObj;

class LevelOneComplete : public engine::Component {
 public:
  // Set in the scene.
  engine::ParticleSystem* StarBlaster = nullptr;
  BaseObj* CheckMark = nullptr;
  engine::AudioSource* popSound = nullptr;
  // Set by the game.
  ResultListener* listener = &ResultListener::Unheard();

  void FireComplete();
  void FireStars();
};
