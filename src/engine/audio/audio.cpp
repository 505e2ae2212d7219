#include "engine/audio/audio.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

Audio::Audio(const Resources& resources) : resources_(resources), output_(MakeSilentOutput()) {}

Audio::~Audio() { assert(sources_.empty() && "audio sources outlive the engine's audio"); }

bool Audio::OpenDevice() {
  assert(sources_.empty() && "open the audio device before making sources");
  std::string problem;
  auto device = OpenDeviceOutput(problem);
  if (!device) {
    log::Info("audio: " + problem + ", sound is silent");
    toldSilent_ = true;
    return false;
  }
  output_ = std::move(device);
  output_->SetMasterGain(volume_);
  log::Info("audio: device open");
  return true;
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  for (AudioSource* source : sources_) source->ApplyRunning();
}

void Audio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  output_->SetMasterGain(volume_);
}

const Clip& Audio::GetClip(std::string_view name) {
  auto at = clips_.find(name);
  if (at == clips_.end())
    at = clips_.emplace(std::string(name), std::make_unique<Clip>(ReadWav(std::string(name), resources_.Path(name))))
             .first;
  return *at->second;
}

void Audio::Step(double seconds) {
  output_->Advance(seconds);
}

std::unique_ptr<Voice> Audio::Join(AudioSource& source) {
  if (output_->silent() && !toldSilent_) {
    log::Info("audio: no device open, sound is silent");
    toldSilent_ = true;
  }
  sources_.push_back(&source);
  return output_->NewVoice();
}

void Audio::Leave(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace engine
