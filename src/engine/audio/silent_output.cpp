/*
 * Keeps playback time for voices that make no sound, so a clip still advances, loops and ends. A
 * voice adds itself to the output's list when it is set running; the output's Advance then moves
 * each listed voice and drops those that have stopped. The list belongs to the output and voices
 * hold a reference to it, so the output must outlive them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/output.h"

namespace engine {
namespace {

class SilentVoice final : public Voice {
 public:
  // Running voices are listed with the output, so time passes over them alone.
  explicit SilentVoice(std::vector<SilentVoice*>& running) : running_(running) {}
  ~SilentVoice() override {
    if (listed_) std::erase(running_, this);
  }

  void SetClip(const Clip* clip) override {
    clip_ = clip;
    Rewind();
  }
  void SetGain(float) override {}
  void SetPitch(float pitch) override { pitch_ = pitch; }
  void SetLoop(bool loop) override { loop_ = loop; }
  void Rewind() override {
    cursor_ = 0;
    runs_ = ended_ = false;
  }
  void SetRunning(bool running) override {
    if (running && ended_) Rewind();  // as a device restarts a finished source
    runs_ = running;
    if (runs_ && !listed_) {
      running_.push_back(this);
      listed_ = true;
    }
  }
  bool Ended() const override { return ended_; }
  double Time() const override { return cursor_; }

  // False once it has stopped: the output then unlists it.
  bool Advance(double seconds) {
    if (runs_ && clip_) Move(seconds);
    // A voice stopped by SetRunning(false) stays listed until this point; listed_ prevents a
    // second entry if it is started again before then.
    listed_ = runs_;
    return listed_;
  }

 private:
  void Move(double seconds) {
    const double length = clip_->duration();
    // Pitch scales time: 0.5 s at pitch 2 moves the cursor by 1 s.
    cursor_ += seconds * pitch_;
    if (cursor_ < length) return;
    if (loop_) {
      // Keeps the overshoot, so loops do not drift: 2.5 in a clip of 2 s becomes 0.5.
      cursor_ = std::fmod(cursor_, length);
    } else {
      cursor_ = 0;
      runs_ = false;
      ended_ = true;
    }
  }

  std::vector<SilentVoice*>& running_;
  const Clip* clip_ = nullptr;
  float pitch_ = 1;
  bool loop_ = false, runs_ = false, ended_ = false, listed_ = false;
  double cursor_ = 0;
};

class SilentOutput final : public AudioOutput {
 public:
  std::unique_ptr<Voice> NewVoice() override { return std::make_unique<SilentVoice>(running_); }
  void SetMasterGain(float) override {}
  bool silent() const override { return true; }
  void Advance(double seconds) override {
    std::erase_if(running_, [seconds](SilentVoice* voice) { return !voice->Advance(seconds); });
  }

 private:
  std::vector<SilentVoice*> running_;
};

}  // namespace

std::unique_ptr<AudioOutput> MakeSilentOutput() { return std::make_unique<SilentOutput>(); }

}  // namespace engine
