#pragma once
// Stand-in for the advertising SDK behind rewarded videos: it keeps what the
// game tells it, so tests can read it back. It never logs the application key.
#include <string_view>

namespace platform {

class Advertising {
 public:
  // Switched off by the settings, the SDK is absent: Initialize does nothing.
  void SetAvailable(bool available) { available_ = available; }
  // Initialized only with a well-formed rewarded-video key.
  void Initialize(std::string_view appKey);
  bool initialized() const { return initialized_; }

  // Whether ads may be personalised.
  void SetConsent(bool consent) { consent_ = consent; }
  bool consent() const { return consent_; }

  void OnPause(bool isPaused) { paused_ = isPaused; }
  bool paused() const { return paused_; }

  // Back to the state at process start. For tests and the boot of a new game.
  void Reset() { *this = Advertising(); }

 private:
  bool available_ = true;
  bool initialized_ = false;
  bool consent_ = true;
  bool paused_ = false;
};

Advertising& advertising();

}  // namespace platform
