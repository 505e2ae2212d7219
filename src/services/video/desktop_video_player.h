#pragma once
// The desktop's player for the stand-in SDK's rewarded videos: each video is
// a video screen built over the scene on stage, gone at its close.
#include "platform/services/rewarded_video_player.h"

class DesktopVideoPlayer : public platform::RewardedVideoPlayer {
 public:
  void Open(platform::Advertising& sdk) override;
};

// The one the game lends the SDK.
DesktopVideoPlayer& desktopVideoPlayer();
