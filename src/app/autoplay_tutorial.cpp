/*
 * Counts the frames on which the tutorial's hand shows together with either of two panels, and
 * presses the first car when the count reaches the reaction time. The result tells the caller
 * whether the tutorial is still running, not whether a press was made.
 */
#include "app/autoplay_tutorial.h"

#include "app/press_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/scene/game_scene.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"

namespace app {
namespace {

constexpr unsigned kReactionFrames = 20;  // a third of a second
constexpr double kNormalPlay = 4;

}  // namespace

bool TutorialAnswers::Decide(const engine::Scene& scene, const PressTargets& targets,
                             std::vector<engine::PointerEvent>& out) {
  const engine::GameObject* camera = scene.Find(game_scene::kMainCamera);
  const Core* core = camera ? camera->GetComponent<Core>() : nullptr;
  if (!core || core->tutorialState >= kNormalPlay) return false;
  const bool asked = core->handPointer->activeInHierarchy() &&
                     (core->tutorial0->activeInHierarchy() || core->tutorial1->activeInHierarchy());
  // The frames must be consecutive: one without the hand or a panel starts the count again.
  if (!asked) {
    framesPointed_ = 0;
    return true;
  }
  if (++framesPointed_ < kReactionFrames) return true;
  // The hand points at the first vehicle sent.
  if (const auto pixels = targets.PressPoint(core->carManager->cars[0]->gameObject())) PressAt(*pixels, out);
  // Restarts even when no press point was found, so another attempt takes 20 more frames.
  framesPointed_ = 0;
  return true;
}

}  // namespace app
