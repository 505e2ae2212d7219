/*
 * Records the introduction as shown when the panel opens, not when it closes, so the save has it
 * before the button is pressed.
 */
#include "game/results/tolls_popup.h"

#include "engine/scene/game_object.h"
#include "game/results/result_motion.h"
#include "persistence/pd.h"

void TollsPopup::Display() {
  gameObject().SetActive(true);
  pd::saveData().hasShownTolls = true;
  pd::save();
  result_motion::DimIn(*overlay, 0);
  result_motion::PopIn(*tollsContent);
}

void TollsPopup::Close() { gameObject().SetActive(false); }
