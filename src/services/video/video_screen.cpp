/*
 * Runs the clip one fixed step a frame: Update moves the clip's own time and the SDK's video on
 * together, then Draw sets the picture from those two times. Begin must come first, as it stores
 * the SDK and stops the game clock. ClosePressed gives the clock its former speed back before the
 * SDK hears of the close.
 */
#include "services/video/video_screen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "platform/services/advertising.h"
#include "ui/display/txt.h"

namespace {

// x on a lane of that length, centred on 0, coming back in at the other end.
float Wrapped(double x, float length) {
  // fmod keeps the sign of x, so a negative rest gets one length added: on a lane of 7.6, x = -4
  // gives -0.2, then 7.4, and comes back as 3.6.
  const double inLane = std::fmod(x + length / 2, static_cast<double>(length));
  return static_cast<float>((inLane < 0 ? inLane + length : inLane) - length / 2);
}

}  // namespace

void VideoScreen::Begin(platform::Advertising& sdk) {
  sdk_ = &sdk;
  engine::Clock& clock = engine().clock();
  heldTimeScale_ = clock.timeScale;
  clock.timeScale = 0;
  Draw();
}

void VideoScreen::Update() {
  if (sdk_->paused()) return;
  clipSeconds_ += engine::Clock::kStep;
  sdk_->AdvanceVideo(engine::Clock::kStep);
  Draw();
}

void VideoScreen::ClosePressed() {
  // A second press in the frame of the first finds the screen already going.
  if (gameObject().doomed()) return;
  // Copied out first, so the last call reads no member of a screen already given up.
  platform::Advertising& sdk = *sdk_;
  engine().clock().timeScale = heldTimeScale_;
  gameObject().scene().Destroy(gameObject());
  sdk.CloseVideo();
}

void VideoScreen::Draw() {
  for (const Driver& driver : drivers)
    driver.rect->anchoredPosition.x = Wrapped(driver.startX + driver.speed * clipSeconds_, laneLength);
  logo->scale(1 + logoPulse * std::sin(2 * std::numbers::pi * clipSeconds_ / logoPulseSeconds));

  const double total = sdk_->videoSeconds();
  const double left = sdk_->videoSecondsLeft();
  progress->sizeDelta.x = static_cast<float>(progressWidth * (total > 0 ? 1 - left / total : 1));
  const bool ended = sdk_->videoEnded();
  countdownDisc->SetActive(!ended);
  if (!ended) countdown->text(std::to_string(static_cast<int>(std::ceil(left))));
  closeImage->color.a = ended ? 1 : closeAlphaWhilePlaying;
}
