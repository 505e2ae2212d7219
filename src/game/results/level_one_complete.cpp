/*
 * FireComplete shows the object, reports the level and lands the check mark from double size over
 * 0.3 s; the stars, the sound and the vibration wait the same 0.3 s, so they go off as the mark
 * comes to rest.
 */
#include "game/results/level_one_complete.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/tween/easing.h"
#include "game/results/result_motion.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "ui/display/base_obj.h"
#include "ui/util/util.h"

namespace {
constexpr double kStarsAfter = 0.3;
constexpr double kCheckFromScale = 2;
}  // namespace

void LevelOneComplete::FireComplete() {
  gameObject().SetActive(true);
  Invoke<&LevelOneComplete::FireStars>(kStarsAfter);
  listener->LevelCompleteShown(pd::saveData().activeLevel, gv::cashCollectedThisLevel);
  CheckMark->active(true);
  result_motion::Land(*CheckMark, kCheckFromScale, static_cast<int>(engine::Ease::InQuad));
}

void LevelOneComplete::FireStars() {
  StarBlaster->Play();
  // The sound may be left unset; the star effect may not.
  if (popSound) popSound->Play();
  Util::Vibrate(platform::HapticPattern::Success);
}
