#pragma once
// Every event of the rewarded-video SDK, written down as a line in the order
// it came, so a test compares the whole sequence at once.
#include <string>
#include <vector>

#include "platform/services/advertising.h"

namespace testing_support {

class VideoEventLog : public platform::RewardedVideoListener {
 public:
  std::vector<std::string> events;

  void OnVideoOpened() override { events.push_back("opened"); }
  void OnVideoStarted() override { events.push_back("started"); }
  void OnVideoEnded() override { events.push_back("ended"); }
  void OnVideoRewarded(const platform::Placement& placement) override {
    events.push_back("rewarded " + placement.name + " " + placement.rewardName + " " +
                     std::to_string(placement.rewardAmount));
  }
  void OnVideoClosed() override { events.push_back("closed"); }
  void OnVideoShowFailed(const std::string& error) override { events.push_back("show failed: " + error); }
  void OnVideoAvailabilityChanged(bool available) override {
    events.push_back(available ? "available" : "unavailable");
  }
};

}  // namespace testing_support
