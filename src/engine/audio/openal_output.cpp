#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/output.h"
#include "engine/audio/wave_file.h"

namespace engine {
namespace {

class OpenAlOutput;

class OpenAlVoice final : public Voice {
 public:
  explicit OpenAlVoice(OpenAlOutput& output);
  ~OpenAlVoice() override { alDeleteSources(1, &source_); }

  void SetClip(const Clip* clip) override;
  void SetGain(float gain) override { alSourcef(source_, AL_GAIN, gain); }
  void SetPitch(float pitch) override { alSourcef(source_, AL_PITCH, pitch); }
  void SetLoop(bool loop) override { alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE); }
  void Rewind() override { alSourceRewind(source_); }
  void SetRunning(bool running) override {
    if (running == (State() == AL_PLAYING)) return;
    if (running) alSourcePlay(source_);
    else alSourcePause(source_);
  }
  bool Ended() const override { return State() == AL_STOPPED; }
  double Time() const override {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

 private:
  ALint State() const {
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  OpenAlOutput& output_;
  ALuint source_ = 0;
};

class OpenAlOutput : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ~OpenAlOutput() override {
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  std::unique_ptr<Voice> NewVoice() override { return std::make_unique<OpenAlVoice>(*this); }
  void SetMasterGain(float gain) override { alListenerf(AL_GAIN, gain); }
  bool silent() const override { return false; }
  void Advance(double) override {}

  // Clips outlive the output, so one upload each serves every voice.
  ALuint Buffer(const Clip& clip) {
    auto [at, added] = buffers_.emplace(&clip, 0);
    if (added) {
      alGenBuffers(1, &at->second);
      alBufferData(at->second, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                   static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
    }
    return at->second;
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const Clip*, ALuint> buffers_;
};

// A loopback device mixed as the game's time passes, so a run's sound lines up
// with its frames however fast the run goes.
class WaveFileOutput final : public OpenAlOutput {
 public:
  WaveFileOutput(ALCdevice* device, ALCcontext* context, const std::filesystem::path& path)
      : OpenAlOutput(device, context), device_(device), file_(path, kRate, kChannels) {}
  bool good() const { return file_.good(); }

  void Advance(double seconds) override {
    owed_ += seconds * kRate;
    const double frames = std::floor(owed_);
    owed_ -= frames;
    mix_.resize(static_cast<std::size_t>(frames) * kChannels);
    alcRenderSamplesSOFT(device_, mix_.data(), static_cast<ALCsizei>(frames));
    file_.Append(mix_);
  }

  static constexpr int kRate = 44100, kChannels = 2;

 private:
  ALCdevice* device_;
  WaveFile file_;
  std::vector<float> mix_;
  double owed_ = 0;
};

OpenAlVoice::OpenAlVoice(OpenAlOutput& output) : output_(output) { alGenSources(1, &source_); }

void OpenAlVoice::SetClip(const Clip* clip) {
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(output_.Buffer(*clip)) : 0);
  Rewind();
}

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput(std::string& problem) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    problem = "no audio device";
    return nullptr;
  }
  const std::string name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  if (name == "No Output") {  // OpenAL's own stand-in when no real device exists
    alcCloseDevice(device);
    problem = "no audio device";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    problem = "cannot start the audio device " + name;
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<OpenAlOutput>(device, context);
}

std::unique_ptr<AudioOutput> OpenWaveFileOutput(const std::filesystem::path& path, std::string& problem) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) {
    problem = "no loopback device for " + path.string();
    return nullptr;
  }
  // Float and no limiter: the file shows the mix as it is, overs clipped rather than squeezed.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, WaveFileOutput::kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                               ALC_HRTF_SOFT, ALC_FALSE, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context || !alcMakeContextCurrent(context)) {
    problem = "cannot mix into " + path.string();
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  auto output = std::make_unique<WaveFileOutput>(device, context, path);
  if (!output->good()) {
    problem = "cannot write " + path.string();
    return nullptr;
  }
  return output;
}

}  // namespace engine
