#pragma once
// Where sources sound: an OpenAL device, a WAV file, or nowhere. Without one a voice
// still keeps its place in the clip, so a run plays the same with or without one.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/clip.h"

namespace engine {

// One source's channel on the output.
class Voice {
 public:
  virtual ~Voice() = default;
  // Stops and goes back to the start of the new clip (none: silence).
  virtual void SetClip(const Clip* clip) = 0;
  virtual void SetGain(float gain) = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual void SetLoop(bool loop) = 0;
  // Stops and goes back to the start.
  virtual void Rewind() = 0;
  // Sounds on from where it is, or holds there.
  virtual void SetRunning(bool running) = 0;
  // Reached the end of a clip that does not loop.
  virtual bool Ended() const = 0;
  // Seconds into the clip.
  virtual double Time() const = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual std::unique_ptr<Voice> NewVoice() = 0;
  virtual void SetMasterGain(float gain) = 0;
  virtual bool silent() const = 0;
  // Real time passing over the running voices; a device keeps its own time and ignores it.
  virtual void Advance(double seconds) = 0;
};

std::unique_ptr<AudioOutput> MakeSilentOutput();
// The default OpenAL device; null with the reason in problem when none opens.
std::unique_ptr<AudioOutput> OpenDeviceOutput(std::string& problem);
// Mixes into a 16-bit stereo WAV file as Advance moves time on; null with the reason when it cannot.
std::unique_ptr<AudioOutput> OpenWaveFileOutput(const std::filesystem::path& path, std::string& problem);

}  // namespace engine
