#pragma once
// The advertising SDK's rewarded-video events. A video raises them in this
// order: opened, started, ended, rewarded, closed; one closed before its end
// skips ended and rewarded, and one that cannot show raises show failed
// alone. Each has a default that hears nothing.
#include <string>

namespace platform {

// Where a video was shown and what it grants, as the SDK reports it.
struct Placement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;

  bool operator==(const Placement&) const = default;
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;

  virtual void OnVideoOpened() {}
  virtual void OnVideoStarted() {}
  virtual void OnVideoEnded() {}
  virtual void OnVideoRewarded(const Placement& /*placement*/) {}
  virtual void OnVideoClosed() {}
  virtual void OnVideoShowFailed(const std::string& /*error*/) {}
  virtual void OnVideoAvailabilityChanged(bool /*available*/) {}
};

}  // namespace platform
