#pragma once
// What the stand-in SDK plays its rewarded videos on. A phone's SDK brings a
// screen of its own; the desktop's borrows one from a layer that can draw.
// The SDK keeps the rules (the length, the order of the events, the pause);
// the player only shows the video, advances it once a frame and passes the
// close press on.
namespace platform {

class Advertising;

class RewardedVideoPlayer {
 public:
  virtual ~RewardedVideoPlayer() = default;
  // A video starts: show it, advancing it with sdk.AdvanceVideo every frame,
  // until the player's close press ends it with sdk.CloseVideo().
  virtual void Open(Advertising& sdk) = 0;
};

}  // namespace platform
