#pragma once
// What the rewarded videos tell the game: a video is about to show, and the
// reward of one that closed. The game's controller implements it; each call
// has a default that hears nothing, so the videos' tests need no controller.
class RewardListener {
 public:
  virtual ~RewardListener() = default;

  // A video was asked for; the game goes quiet under it.
  virtual void RewardVideoShowing() {}
  // A "continue" video closed: the crashed run goes on.
  virtual void ContinueRewarded() {}
  // An "x2" or "5min" video closed, with gv::didCollectDouble already set:
  // the level's cash is paid out doubled.
  virtual void CollectRewarded() {}
};
