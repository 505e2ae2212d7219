#pragma once
// The game's rewarded videos over the advertising SDK: whether one is ready,
// showing one for what rewardType says, and handing its reward to the game
// when it closes, whether or not the SDK reported the reward before.
#include <string>

#include "engine/scene/component.h"
#include "platform/services/rewarded_video_listener.h"
#include "platform/services/settings.h"
#include "services/reward_listener.h"

class IS : public engine::Component, public platform::RewardedVideoListener {
 public:
  // The SDK's application key: the setting rewardedVideoKey, never logged.
  static inline std::string APP_KEY = platform::Settings{}.rewardedVideoKey;
  // Back to the built-in key. For tests and the boot of a new game.
  static void ResetForNewGame() { APP_KEY = platform::Settings{}.rewardedVideoKey; }

  // True once the last video granted its reward; cleared by a request and by
  // the game over that follows a video.
  bool gotReward = false;
  // What the video on request is for: "continue", "x2" or "5min".
  std::string rewardType = "continue";
  // Hears the rewards: the game's controller.
  RewardListener* listener = nullptr;

  // Once, right after the object is made: the SDK starts with APP_KEY and
  // reports its rewarded-video events here.
  void Setup();
  bool GetRewardAvailable() const;
  void ShowReward();

  // The SDK's rewarded-video events.
  void OnVideoOpened() override;
  void OnVideoStarted() override;
  void OnVideoEnded() override;
  void OnVideoRewarded(const platform::Placement& placement) override;
  void OnVideoClosed() override;
  void OnVideoShowFailed(const std::string& error) override;

  void OnDestroy() override;

 private:
  RewardListener& Listener();
};
