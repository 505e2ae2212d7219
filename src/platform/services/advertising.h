#pragma once
// Stand-in for the advertising SDK behind rewarded videos: it keeps what the
// game tells it, so tests can read it back. It never logs the application key.
// Its videos play on a player lent to it (rewarded_video_player.h); it has an
// endless supply of them or none, each as long as the settings say.
#include <string>
#include <string_view>

#include "platform/services/rewarded_video_listener.h"
#include "platform/services/rewarded_video_player.h"

namespace platform {

class Advertising {
 public:
  static constexpr std::string_view kDefaultPlacement = "DefaultRewardedVideo";

  // Switched off by the settings, the SDK is absent: Initialize does nothing.
  void SetAvailable(bool available) { available_ = available; }
  // Initialized only with a well-formed rewarded-video key.
  void Initialize(std::string_view appKey);
  bool initialized() const { return initialized_; }

  // Whether ads may be personalised.
  void SetConsent(bool consent) { consent_ = consent; }
  bool consent() const { return consent_; }

  // A video on show stands still while the application is paused.
  void OnPause(bool isPaused) { paused_ = isPaused; }
  bool paused() const { return paused_; }

  // Whether the stand-in has videos to show, and how long each one runs.
  void SetHasVideos(bool hasVideos);
  void SetVideoSeconds(double seconds) { videoSeconds_ = seconds; }
  double videoSeconds() const { return videoSeconds_; }
  void SetPlayer(RewardedVideoPlayer* player);
  // The one listener of the rewarded-video events; null hears nothing.
  void SetRewardedVideoListener(RewardedVideoListener* listener) { listener_ = listener; }
  RewardedVideoListener* rewardedVideoListener() const { return listener_; }

  // Initialized, with videos and a player to show them on.
  bool IsRewardedVideoAvailable() const;
  // Opened, then started; show failed instead when no video is available or
  // one is already on show.
  void ShowRewardedVideo(std::string_view placementName = kDefaultPlacement);

  // What the player reports of the video on show. Seconds played; the one
  // that reaches the end raises ended, then rewarded.
  void AdvanceVideo(double seconds);
  // The close press: closed, whether the video reached its end or not.
  void CloseVideo();
  bool videoShowing() const { return showing_; }
  bool videoEnded() const { return ended_; }
  // Seconds still to play of the video on show.
  double videoSecondsLeft() const;

  // Back to the state at process start. For tests and the boot of a new game.
  void Reset() { *this = Advertising(); }

 private:
  RewardedVideoListener& Listener();
  // After a change that may have moved IsRewardedVideoAvailable from `before`.
  void ReportAvailability(bool before);

  bool available_ = true;
  bool initialized_ = false;
  bool consent_ = true;
  bool paused_ = false;
  bool hasVideos_ = true;
  double videoSeconds_ = 5;
  RewardedVideoPlayer* player_ = nullptr;
  RewardedVideoListener* listener_ = nullptr;
  // The video on show.
  bool showing_ = false;
  bool ended_ = false;
  double played_ = 0;
  std::string placement_;
};

Advertising& advertising();

}  // namespace platform
