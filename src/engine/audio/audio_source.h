#pragma once
// A sound on a scene object: a clip by resource name, its volume, pitch and
// looping, played, paused and stopped by the game. The engine's listener
// pause holds it without changing what it reports.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/output.h"
#include "engine/scene/component.h"

namespace engine {

class Audio;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  // Plays when the object first runs (its Start); off unless set.
  bool playOnAwake = false;

  void Awake() override;
  void Start() override;

  // Throws MissingResource naming the clip, or BadSound.
  void SetClip(std::string_view name);
  const std::string& clip() const { return clipName_; }
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // clamped to 0..3; 0 holds the sound still
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  // From the start; a source without a clip is a programming error.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Played and neither paused, stopped nor at the end of a clip that does not loop.
  bool isPlaying() const;
  // Seconds into the clip.
  double time() const { return voice_->Time(); }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };
  void ApplyRunning();

  Audio* audio_ = nullptr;
  std::unique_ptr<Voice> voice_;
  std::string clipName_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false;
  State state_ = State::Stopped;
};

}  // namespace engine
