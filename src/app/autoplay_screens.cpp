#include "app/autoplay_screens.h"

#include <optional>
#include <string_view>

#include "app/press_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "services/video/video_screen.h"
#include "services/video/video_screen_builder.h"
#include "ui/display/base_button.h"

namespace app {
namespace {

constexpr unsigned kReactionFrames = 20;  // a third of a second
// The first of these that a press reaches is the answer; each screen shows one group.
constexpr std::string_view kAnswers[] = {
    "heartContinue", "continue",   // the continue offer
    "x2Collect",     "x1Collect",  // the collect
    "enjoyingYes",
    "rateLater",  // rating opens the store page in a browser
    "tollsContinue", "retry",
};

struct Answer {
  const engine::GameObject* object;
  engine::Vec2 pixels;
};

// The close button of a rewarded video whose countdown has ended.
std::optional<Answer> VideoClose(const engine::Scene& scene, const PressTargets& targets) {
  const engine::GameObject* canvas = scene.Find(video_screen::kCanvas);
  const VideoScreen* video = canvas ? canvas->GetComponent<VideoScreen>() : nullptr;
  if (!video || video->countdownDisc->activeSelf()) return std::nullopt;
  const engine::GameObject* close = canvas->Find(video_screen::kCloseButton);
  const auto pixels = close ? targets.PressPoint(*close) : std::nullopt;
  return pixels ? std::optional<Answer>({close, *pixels}) : std::nullopt;
}

std::optional<Answer> ScreenButton(const PressTargets& targets) {
  for (std::string_view type : kAnswers)
    if (const auto found = targets.Button(type)) return Answer{&found->button->gameObject(), found->pixels};
  return std::nullopt;
}

}  // namespace

void ScreenAnswers::Decide(const engine::Scene& scene, const PressTargets& targets,
                           std::vector<engine::PointerEvent>& out) {
  std::optional<Answer> answer = VideoClose(scene, targets);
  if (!answer) answer = ScreenButton(targets);
  if (!answer || answer->object != about_) {
    about_ = answer ? answer->object : nullptr;
    framesSeen_ = 0;
    return;
  }
  if (++framesSeen_ < kReactionFrames) return;
  PressAt(answer->pixels, out);
  // A button that is still there after its press waits a moment again.
  framesSeen_ = 0;
}

}  // namespace app
