#include "app/autoplay_screens.h"

#include <optional>
#include <string_view>

#include "app/press_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/results/game_over.h"
#include "game/scene/game_scene.h"
#include "services/video/video_screen.h"
#include "services/video/video_screen_builder.h"
#include "ui/display/base_button.h"

namespace app {
namespace {

constexpr unsigned kReactionFrames = 20;  // a third of a second

// The game's hands: the game-over screen's towards the garage, which holds
// the retry, and the garage's towards the vehicle of the guided purchase.
bool GarageHintShown(const Core& core) { return core.gameOverRef->tutorial->gameObject().activeInHierarchy(); }
bool GuidedBuyShown(const Core& core) { return core.garageObj->tutorial->gameObject().activeInHierarchy(); }
// The consent pages' agreement, until the player has given it.
bool AgreementOff(const Core& core) { return !core.gdprManager->persistantData->consentOn; }

struct ScreenAnswer {
  std::string_view type;
  std::optional<int> id = std::nullopt;
  bool (*when)(const Core& core) = nullptr;  // none: whenever a press reaches it
};

// The first of these that a press reaches is the answer; each screen shows one group.
// The player follows a hand where it points and otherwise leaves the garage.
const ScreenAnswer kAnswers[] = {
    {"heartContinue"}, {"continue"},   // the continue offer
    {"x2Collect"},     {"x1Collect"},  // the collect
    {"enjoyingYes"},
    {"rateLater"},  // rating opens the store page in a browser
    {"garageEntry", Garage::kGuidedType, GuidedBuyShown},
    {"garageBack"},
    {"garageBtn", std::nullopt, GarageHintShown},
    {"tollsContinue"}, {"retry"},
    {"gdprPlay"},  // pressable once agreed
    {"gdprAgree", std::nullopt, AgreementOff},
    {"consentPlay"},   // the consent scene's, pressable once agreed
    {"consentAgree"},  // its play is not pressable until then
    {"tutorialDone"},  // the tutorial's last panel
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

std::optional<Answer> ScreenButton(const engine::Scene& scene, const PressTargets& targets) {
  const engine::GameObject* camera = scene.Find(game_scene::kMainCamera);
  const Core* core = camera ? camera->GetComponent<Core>() : nullptr;
  for (const ScreenAnswer& row : kAnswers) {
    if (row.when && !(core && row.when(*core))) continue;
    if (const auto found = targets.Button(row.type, row.id))
      return Answer{&found->button->gameObject(), found->pixels};
  }
  return std::nullopt;
}

}  // namespace

void ScreenAnswers::Decide(const engine::Scene& scene, const PressTargets& targets,
                           std::vector<engine::PointerEvent>& out) {
  std::optional<Answer> answer = VideoClose(scene, targets);
  if (!answer) answer = ScreenButton(scene, targets);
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
