#include <cmath>

#include "engine/audio/output.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
 public:
  void SetClip(const Clip* clip) override {
    clip_ = clip;
    Rewind();
  }
  void SetGain(float) override {}
  void SetPitch(float pitch) override { pitch_ = pitch; }
  void SetLoop(bool loop) override { loop_ = loop; }
  void Rewind() override {
    cursor_ = 0;
    running_ = ended_ = false;
  }
  void SetRunning(bool running) override {
    if (running && ended_) Rewind();  // as a device restarts a finished source
    running_ = running;
  }
  bool Ended() const override { return ended_; }
  double Time() const override { return cursor_; }

  void Advance(double seconds) override {
    if (!running_ || !clip_) return;
    const double length = clip_->duration();
    cursor_ += seconds * pitch_;
    if (cursor_ < length) return;
    if (loop_) {
      cursor_ = std::fmod(cursor_, length);
    } else {
      cursor_ = 0;
      running_ = false;
      ended_ = true;
    }
  }

 private:
  const Clip* clip_ = nullptr;
  float pitch_ = 1;
  bool loop_ = false, running_ = false, ended_ = false;
  double cursor_ = 0;
};

class SilentOutput final : public AudioOutput {
 public:
  std::unique_ptr<Voice> NewVoice() override { return std::make_unique<SilentVoice>(); }
  void SetMasterGain(float) override {}
  bool silent() const override { return true; }
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSilentOutput() { return std::make_unique<SilentOutput>(); }

}  // namespace engine
