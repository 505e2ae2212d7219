#pragma once
// The desktop's rewarded video on screen: a clip of our own (vehicles driving
// along a road under the logo), a countdown to its end and a close button.
// It covers the whole game and holds the game clock at a stop, as a phone's
// video covers and stops the app. The clip runs one fixed step a frame of its
// own, not on the game clock, and stands still while the application is
// paused, so a test plays it by stepping frames.
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
namespace platform {
class Advertising;
}
class BaseObj;
class Txt;

class VideoScreen : public engine::Component {
 public:
  // A vehicle of the clip: it drives along its lane at a steady speed and
  // comes back in at the other side.
  struct Driver {
    engine::RectTransform* rect;
    float startX;
    float speed;  // units a second; negative drives to the left
  };

  // Set by the builder.
  std::vector<Driver> drivers;
  float laneLength = 0;  // a vehicle leaves at one end of it and comes back in at the other
  BaseObj* logo = nullptr;
  float logoPulse = 0;  // of its scale
  float logoPulseSeconds = 1;
  engine::GameObject* countdownDisc = nullptr;
  Txt* countdown = nullptr;
  engine::Image* closeImage = nullptr;
  float closeAlphaWhilePlaying = 1;
  engine::RectTransform* progress = nullptr;  // grows to progressWidth as the video plays
  float progressWidth = 0;

  // Shows the video the SDK has on show, holding the game clock until the close.
  void Begin(platform::Advertising& sdk);
  void Update() override;
  // At any time: the screen goes, the game clock runs on as before, the SDK
  // closes the video.
  void ClosePressed();

 private:
  void Draw();

  platform::Advertising* sdk_ = nullptr;
  double heldTimeScale_ = 1;
  double clipSeconds_ = 0;
};

// The close button's press goes to its screen.
class VideoCloseButton : public engine::PointerHandler {
 public:
  VideoScreen* screen = nullptr;
  void OnPointerClick() override { screen->ClosePressed(); }
};
