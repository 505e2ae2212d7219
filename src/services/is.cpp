/*
 * Links the advertising SDK's rewarded videos to the game. Setup registers this object for the
 * SDK's events, ShowReward opens a video, and OnVideoClosed hands control to the reward listener.
 */
#include "services/is.h"

#include "platform/services/advertising.h"
#include "state/gv.h"
#include "ui/util/util.h"

void IS::Setup() {
  platform::Advertising& sdk = platform::advertising();
  sdk.Initialize(APP_KEY);
  sdk.SetRewardedVideoListener(this);
}

bool IS::GetRewardAvailable() const { return platform::advertising().IsRewardedVideoAvailable(); }

void IS::ShowReward() {
  Util::trace("IS: show a rewarded video for " + rewardType);
  // Cleared before the listener hears of the video, so it can't see the previous one's reward.
  gotReward = false;
  Listener().RewardVideoShowing();
  platform::advertising().ShowRewardedVideo();
}

void IS::OnVideoOpened() { Util::trace("IS: video opened"); }

void IS::OnVideoStarted() { Util::trace("IS: video started"); }

void IS::OnVideoEnded() { Util::trace("IS: video ended"); }

void IS::OnVideoRewarded(const platform::Placement&) { gotReward = true; }

void IS::OnVideoClosed() {
  gotReward = true;
  // rewardType is read at closing, so it must not change while a video runs. Both "x2" and "5min"
  // take the path below.
  if (rewardType == "continue") {
    Listener().ContinueRewarded();
    return;
  }
  gv::didCollectDouble = true;
  Listener().CollectRewarded();
}

void IS::OnVideoShowFailed(const std::string& error) { Util::trace("IS: video failed to show: " + error); }

void IS::OnDestroy() {
  // The SDK outlives the scene that holds this object.
  platform::Advertising& sdk = platform::advertising();
  // Another object may have registered since; its registration must stay.
  if (sdk.rewardedVideoListener() == this) sdk.SetRewardedVideoListener(nullptr);
}

RewardListener& IS::Listener() {
  static RewardListener nobody;
  return listener ? *listener : nobody;
}
