/*
 * Holds the current output, a cache of clips by name and the list of live sources. It starts with
 * the silent output, which UseOutput replaces when a device or file opens. Sources enter the list
 * through Join, which gives them a voice, and leave it through Leave, so a pause can reach each of
 * them.
 */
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
  std::string problem;
  auto device = OpenDeviceOutput(problem);
  return UseOutput(std::move(device), problem, "device open");
}

bool Audio::OpenWaveFile(const std::filesystem::path& path) {
  std::string problem;
  auto file = OpenWaveFileOutput(path, problem);
  return UseOutput(std::move(file), problem, "mixing into " + path.string());
}

bool Audio::UseOutput(std::unique_ptr<AudioOutput> output, const std::string& problem, const std::string& opened) {
  // A voice belongs to the output that made it, so replacing the output under live sources would
  // strand their voices.
  assert(sources_.empty() && "open the audio output before making sources");
  if (!output) {
    log::Info("audio: " + problem + ", sound is silent");
    toldSilent_ = true;
    return false;
  }
  output_ = std::move(output);
  // The volume may have been set on the earlier output, so the new one is given it here.
  output_->SetMasterGain(volume_);
  log::Info("audio: " + opened);
  return true;
}

void Audio::SetPaused(bool paused) {
  paused_ = paused;
  // Each source works out afresh whether to run, reading paused_, which must be set first.
  for (AudioSource* source : sources_) source->ApplyRunning();
}

void Audio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  output_->SetMasterGain(volume_);
}

const Clip& Audio::GetClip(std::string_view name) {
  auto at = clips_.find(name);
  // A failed read throws before anything is stored, so a later call tries the file again.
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
