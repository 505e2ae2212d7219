// The background music. Its fades move pitch and volume together, so the
// music winds down as it goes quiet.
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/core/core.h"

namespace {
constexpr float kFadeInSeconds = 2;
}

void Core::ToggleMusic(bool _state, float spd) {
  engine::TweenEngine& tweens = engine().tweens();
  // A new fade replaces the running one: a crash's fade-out left running
  // under a continue's fade-in would silence the rest of the run.
  tweens.Kill(audioID);
  engine::AudioSource* music = mainMusic;
  audioID = tweens.Value(&gameObject(), _state ? 0 : 1, _state ? 1 : 0, _state ? kFadeInSeconds : spd,
                         [music](float value) {
                           music->SetPitch(value);
                           music->SetVolume(value);
                         });
}

void Core::RestartMusic() {
  engine().tweens().Kill(audioID);
  if (mainMusic->volume() == 1) return;
  mainMusic->SetPitch(1);
  mainMusic->SetVolume(1);
  mainMusic->Play();
}
