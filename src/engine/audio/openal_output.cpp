/*
 * Plays voices through OpenAL, with one source per voice and one shared buffer per clip.
 * OpenDeviceOutput opens the default device, makes its context current and hands both to an
 * OpenAlOutput, which closes them. The AL calls act on the current context, so voices must be gone
 * before their output is destroyed.
 */
#include "engine/audio/openal_output.h"

namespace engine {
namespace {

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
    // Playing a source that already plays would start it again from the beginning, so a request
    // that changes nothing returns early.
    if (running == (State() == AL_PLAYING)) return;
    if (running) alSourcePlay(source_);
    else alSourcePause(source_);
  }
  // Rewind leaves a source in AL_INITIAL and a pause in AL_PAUSED, so AL_STOPPED is left to mean
  // that the clip ran out.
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

OpenAlVoice::OpenAlVoice(OpenAlOutput& output) : output_(output) { alGenSources(1, &source_); }

void OpenAlVoice::SetClip(const Clip* clip) {
  // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first. The Rewind
  // afterwards takes it out of AL_STOPPED, which Ended would report as a finished clip.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, clip ? static_cast<ALint>(output_.Buffer(*clip)) : 0);
  Rewind();
}

}  // namespace

OpenAlOutput::~OpenAlOutput() {
  // Buffers go while the context is still current, then the context, then the device. OpenAL does
  // not delete a buffer that a source still uses.
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<Voice> OpenAlOutput::NewVoice() { return std::make_unique<OpenAlVoice>(*this); }

ALuint OpenAlOutput::Buffer(const Clip& clip) {
  // Buffers are keyed by the clip's address, so a clip must neither move nor change once uploaded.
  // The 0 is a placeholder that a first request replaces with a real buffer.
  auto [at, added] = buffers_.emplace(&clip, 0);
  if (added) {
    alGenBuffers(1, &at->second);
    alBufferData(at->second, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
  }
  return at->second;
}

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
  // Each failure path releases what was opened so far, the context before its device.
  if (!context || !alcMakeContextCurrent(context)) {
    problem = "cannot start the audio device " + name;
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
#ifdef __EMSCRIPTEN__
  ResumeOnFirstPress();
#endif
  return std::make_unique<OpenAlOutput>(device, context);
}

}  // namespace engine
