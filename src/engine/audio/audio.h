#pragma once
// The engine's sound: the output (a device, a WAV file, or silence), the clips
// loaded by resource name, the master volume and the listener pause that holds
// every source at once. Silent until OpenDevice or OpenWaveFile succeeds; the
// API is the same either way.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/output.h"

namespace engine {

class AudioSource;
class Resources;

class Audio {
 public:
  explicit Audio(const Resources& resources);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Opens the default device, before any source exists. False (and one info
  // line) leaves the sound silent.
  bool OpenDevice();
  // Instead of a device: the mix, as game time passes, into a WAV file closed with the audio.
  bool OpenWaveFile(const std::filesystem::path& path);
  bool hasDevice() const { return !output_->silent(); }

  // Holds every source where it is, also those played while paused.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1

  // Loaded once per name; throws MissingResource or BadSound.
  const Clip& GetClip(std::string_view name);

  // Real time passing, which game time scale does not slow.
  void Step(double seconds);

 private:
  friend class AudioSource;
  bool UseOutput(std::unique_ptr<AudioOutput> output, const std::string& problem, const std::string& opened);
  std::unique_ptr<Voice> Join(AudioSource& source);
  void Leave(AudioSource& source);

  const Resources& resources_;
  // Declared before the output, which may hold copies of them on a device.
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioSource*> sources_;
  bool paused_ = false;
  float volume_ = 1;
  bool toldSilent_ = false;
};

}  // namespace engine
