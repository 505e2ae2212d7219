#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cmath>
#include <vector>

#include "engine/audio/openal_output.h"
#include "engine/audio/wave_file.h"

namespace engine {
namespace {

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

}  // namespace

std::unique_ptr<AudioOutput> OpenWaveFileOutput(const std::filesystem::path& path, std::string& problem) {
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) {
    problem = "no loopback device for " + path.string();
    return nullptr;
  }
  // Float and no limiter: the file shows the mix as it is, overs clipped rather than squeezed.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               WaveFileOutput::kRate,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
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
