// What a crossing shows: the logo goes, the score and the level's cash grow,
// the lane's cash line lights up.
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/gv.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "progression/meter_manager.h"
#include "traffic/board_base.h"

namespace {
constexpr float kLogoFadeSeconds = 0.2f;
constexpr float kLineFadeSeconds = 0.3f;

void SetImageAlpha(engine::GameObject& object, float alpha) {
  if (auto* image = object.GetComponent<engine::Image>()) image->color.a = alpha;
}
}  // namespace

void Core::FlashScore() {
  if (activeBoard && activeBoard->logo) engine().tweens().FadeImage(*activeBoard->logo, 0, kLogoFadeSeconds);
  // Waiting for the tutorial: TutorialStage2 and TutorialStage3.
}

void Core::SendCash(engine::GameObject&, int _id, const std::string&) {
  const int value = Cars::GetValue(_id);
  gv::score += gv::levelSelectActive == -1 ? value : 1;
  if (pd::saveData().activeLevel >= 1) {
    gv::cashCollectedThisLevel += value;
    // Waiting for the score feedback: SpawnText floats the amount over the vehicle.
  }
  meterManager->UpdateMeter();
}

void Core::FlashLine(const std::string& direction) {
  if (!activeBoard) return;
  engine::GameObject* line = activeBoard->GetLine(direction).cashLine;
  if (!line) return;
  SetImageAlpha(*line, 1);
  engine().tweens().FadeImage(*line, 0, kLineFadeSeconds);
}
