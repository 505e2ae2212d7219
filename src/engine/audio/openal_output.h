#pragma once
// The OpenAL output that a device and the WAV file's mix share: a voice is
// an OpenAL source, a clip one buffer.
#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "engine/audio/output.h"

namespace engine {

class OpenAlOutput : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  std::unique_ptr<Voice> NewVoice() override;
  void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }
  bool silent() const override { return false; }
  void Advance(double) override {}

  // Clips outlive the output, so one upload each serves every voice.
  ALuint Buffer(const Clip& clip);

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const Clip*, ALuint> buffers_;
};

#ifdef __EMSCRIPTEN__
// A browser starts a page's audio suspended until the player touches the page.
void ResumeOnFirstPress();
#endif

}  // namespace engine
