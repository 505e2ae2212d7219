/*
 * Builds the celebration as a dim full-screen cover that holds a star effect and a check mark, and
 * wires both into a LevelOneComplete component. screens.PopperSound is read during the build, so
 * it has to be set beforehand. The component is stored in screens.levelOneComplete before its
 * object is switched off.
 */
#include "game/scene/level_one_complete_screen.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/results/level_one_complete.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "ui/display/base_obj.h"

namespace {

// The board stays in view: the meter's confetti pops over it at the same time.
struct LevelOneCompleteValues {
  CoverValues screen{"LevelOneComplete", "000000", 0.35};
  PictureValues checkMark{"CheckMark", "checkCircle", {0, 0.6f}, {2.4f, 2.4f}};
  EffectValues starBlaster{"StarBlaster", "fx_stars", {0, 0.6f}};
};
constexpr LevelOneCompleteValues kLevelOneComplete{};

// A bigger burst than the preset's, for the larger mark.
struct StarBurstValues {
  int count = 28;
  float sizeMin = 0.3f, sizeMax = 0.5f;
  float speedMin = 5, speedMax = 8;
  float drag = 2;
  // Kept above count, 32 against 28, so that one whole burst fits under the cap.
  int maxParticles = 32;
};
constexpr StarBurstValues kStarBurst{};

// Effect calls this with the preset's settings; fields that aren't assigned here keep the preset's
// values.
void Enlarge(engine::ParticleSettings& settings) {
  // Replaces the whole list, so the preset's own bursts don't fire as well.
  settings.bursts = {{0, kStarBurst.count}};
  settings.size = {kStarBurst.sizeMin, kStarBurst.sizeMax};
  settings.speed = {kStarBurst.speedMin, kStarBurst.speedMax};
  settings.drag = kStarBurst.drag;
  settings.maxParticles = kStarBurst.maxParticles;
}

}  // namespace

void BuildLevelOneComplete(engine::GameObject& popups, GameScreens& screens) {
  const LevelOneCompleteValues& v = kLevelOneComplete;
  BaseObj& root = Cover(popups, v.screen);
  LevelOneComplete& celebration = root.gameObject().AddComponent<LevelOneComplete>();
  // The stars burst from behind the mark.
  celebration.StarBlaster = &Effect(root.gameObject(), v.starBlaster, Enlarge);
  celebration.CheckMark = &Picture(root.gameObject(), v.checkMark);
  celebration.popSound = screens.PopperSound;
  screens.levelOneComplete = &celebration;
  root.gameObject().SetActive(false);
}
