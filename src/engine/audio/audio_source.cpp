/*
 * Keeps a sound's settings and play state and passes them to a voice, which Awake gets from Audio.
 * The voice is null before Awake, so the setters and playback calls need it to have run. Play,
 * Pause and UnPause change the state and leave ApplyRunning to decide whether the voice sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"

namespace engine {

AudioSource::~AudioSource() {
  if (audio_) audio_->Leave(*this);
}

void AudioSource::Awake() {
  audio_ = &engine().audio();
  voice_ = audio_->Join(*this);
}

void AudioSource::Start() {
  if (playOnAwake && !clipName_.empty()) Play();
}

void AudioSource::SetClip(std::string_view name) {
  // GetClip may throw, and does so before anything changes, so the source then keeps its old clip
  // and state.
  voice_->SetClip(&audio_->GetClip(name));
  clipName_ = name;
  state_ = State::Stopped;
  voice_->SetGain(volume_);
  voice_->SetPitch(pitch_);
  voice_->SetLoop(loop_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  voice_->SetGain(volume_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  voice_->SetPitch(pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  voice_->SetLoop(loop_);
}

void AudioSource::Play() {
  if (clipName_.empty()) throw std::logic_error("audio source on \"" + gameObject().name() + "\" has no clip");
  voice_->Rewind();
  state_ = State::Playing;
  ApplyRunning();
}

void AudioSource::Stop() {
  // Rewind also stops the voice, so ApplyRunning is not needed.
  voice_->Rewind();
  state_ = State::Stopped;
}

void AudioSource::Pause() {
  // A sound that has reached its end is not playing, so it cannot become paused and be started
  // again by UnPause.
  if (!isPlaying()) return;
  state_ = State::Paused;
  ApplyRunning();
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  ApplyRunning();
}

bool AudioSource::isPlaying() const { return state_ == State::Playing && !voice_->Ended(); }

void AudioSource::ApplyRunning() { voice_->SetRunning(isPlaying() && !audio_->paused()); }

}  // namespace engine
