/*
 * Tracks whether a rewarded video can be shown, runs one show at a time and reports each stage to
 * a listener. A show needs initialization, videos and a player together. Time is fed in through
 * AdvanceVideo, which announces the end and the reward once enough has been played, and the show
 * lasts until CloseVideo.
 */
#include "platform/services/advertising.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/services/settings.h"

namespace platform {
namespace {

constexpr const char* kRewardName = "Reward";
constexpr int kRewardAmount = 1;
// A sum of frame steps lands a hair short of the whole seconds it makes.
constexpr double kEndTolerance = 1e-9;

}  // namespace

void Advertising::Initialize(std::string_view appKey) {
  if (!available_) {
    engine::log::Debug("advertising: switched off in the settings");
  } else if (!IsRewardedVideoKey(appKey)) {
    engine::log::Warning("advertising: refused the rewarded-video key");
  } else {
    // Taken before the change, so that the listener hears only of a real switch: initializing
    // without videos or a player reports nothing.
    const bool before = IsRewardedVideoAvailable();
    initialized_ = true;
    engine::log::Debug("advertising: initialized with the rewarded-video key");
    ReportAvailability(before);
  }
}

void Advertising::SetHasVideos(bool hasVideos) {
  const bool before = IsRewardedVideoAvailable();
  hasVideos_ = hasVideos;
  ReportAvailability(before);
}

void Advertising::SetPlayer(RewardedVideoPlayer* player) {
  const bool before = IsRewardedVideoAvailable();
  player_ = player;
  ReportAvailability(before);
}

bool Advertising::IsRewardedVideoAvailable() const { return initialized_ && hasVideos_ && player_; }

void Advertising::ShowRewardedVideo(std::string_view placementName) {
  if (!IsRewardedVideoAvailable()) return Listener().OnVideoShowFailed("no rewarded video available");
  if (showing_) return Listener().OnVideoShowFailed("a rewarded video is already on show");
  showing_ = true;
  ended_ = false;
  played_ = 0;
  placement_ = placementName;
  Listener().OnVideoOpened();
  player_->Open(*this);
  Listener().OnVideoStarted();
}

void Advertising::AdvanceVideo(double seconds) {
  if (!showing_ || ended_ || paused_) return;
  played_ += seconds;
  // Ten steps of 0.1 add up to 0.9999999999999999, which without the tolerance would miss a
  // one-second end.
  if (played_ < videoSeconds_ - kEndTolerance) return;
  // With the test at the top, this limits a show to one reward, however many steps follow.
  ended_ = true;
  Listener().OnVideoEnded();
  Listener().OnVideoRewarded({placement_, kRewardName, kRewardAmount});
}

// Closing before the end gives no reward; a second call does nothing.
void Advertising::CloseVideo() {
  if (!showing_) return;
  showing_ = false;
  Listener().OnVideoClosed();
}

double Advertising::videoSecondsLeft() const { return showing_ ? std::max(0.0, videoSeconds_ - played_) : 0; }

RewardedVideoListener& Advertising::Listener() {
  // Takes the events while no listener is set, so callers need no null test.
  static RewardedVideoListener nobody;
  return listener_ ? *listener_ : nobody;
}

void Advertising::ReportAvailability(bool before) {
  const bool now = IsRewardedVideoAvailable();
  if (now != before) Listener().OnVideoAvailabilityChanged(now);
}

Advertising& advertising() {
  static Advertising sdk;
  return sdk;
}

}  // namespace platform
