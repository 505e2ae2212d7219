/*
 * Runs the garage screen and its purchases, with the saved tollsOnboarding value deciding how a
 * press is treated. The first Open locks scrolling and moves the value from 0 to 1; the press on
 * the guided type buys it, unlocks scrolling and moves the value to 2. From then on presses go
 * straight to BuyEntry, which changes the save, the entry and the cash display together.
 */
#include "game/garage/garage.h"

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/tween/easing.h"
#include "game/garage/garage_btn.h"
#include "game/garage/garage_scroll.h"
#include "game/results/result_motion.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "services/ga.h"
#include "state/gv.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"

void Garage::Open() {
  SaveData& save = pd::saveData();
  // A glide left over from the last visit would carry the contents away from the position set
  // next.
  scroller->Stop();
  scrollerContents->y(gv::GetGarageScrollLoc(Cars::GetHighestOwnedID()));
  scrollerContents->z(0);
  gameObject().SetActive(true);
  if (save.tollsOnboarding != kNeverOpened) return;
  scroller->vertical = false;
  // Cash of 9 or less becomes 10, while 10 or more is left as it is.
  if (save.gold <= kTopUpUpTo) save.gold = kFirstVisitCash;
  tutorial->active(true);
  StartPointer();
  save.tollsOnboarding = kGuidedBuy;
  pd::save();
}

void Garage::PressEntry(int id) {
  SaveData& save = pd::saveData();
  if (save.tollsOnboarding != kGuidedBuy) {
    BuyEntry(id);
    return;
  }
  if (id != kGuidedType) return;
  scroller->vertical = true;
  BuyEntry(kGuidedType);
  ShowBubble();
  // Set after BuyEntry, so the button check in there still sees the guided step and starts no
  // pulse.
  save.tollsOnboarding = kGuideDone;
  tutorial->active(false);
  KillPointer();
  pd::save();
}

bool Garage::MayClose() { return pd::saveData().tollsOnboarding != kGuidedBuy; }

void Garage::BuyEntry(int id) {
  SaveData& save = pd::saveData();
  if (Cars::CheckIsOwned(id)) return;
  const int price = Cars::GetPrice(id);
  // Cash equal to the price is enough: 10 buys a type priced at 10 and leaves 0.
  if (save.gold < static_cast<std::int64_t>(price)) return;
  Util::Vibrate(platform::HapticPattern::Selection);
  save.carsOwned.push_back(Cars::carTypes()[static_cast<std::size_t>(id)].id);
  save.gold -= price;
  GA::LogCarPurchase(id, price);
  (*entries)[static_cast<std::size_t>(id)]->Unlock();
  listener->CashChanged();
  if (popSound) popSound->Play();
  pd::save();
  // The cash has dropped, so entries that were affordable before may have to stop pulsing.
  CheckButtonStates();
}

void Garage::CheckButtonStates() {
  for (GarageBtn* entry : *entries) entry->CheckState();
}

void Garage::StartPointer() {
  result_motion::SwingPointer(*tutorialHand, kHandFromX, kHandFromY, kHandToX, kHandToY, kHandSwingSeconds);
}

void Garage::KillPointer() { t::kill(*tutorialHand, false); }

void Garage::ShowBubble() {
  tutorialBubble->active(true);
  result_motion::PopIn(*tutorialBubble);
  Invoke<&Garage::HideBubble>(kBubbleShownSeconds);
}

void Garage::HideBubble() {
  to shrink;
  shrink.scale = 0;
  shrink.ease = static_cast<int>(engine::Ease::InBack);
  t::go(*tutorialBubble, kBubbleShrinkSeconds, shrink);
}

void Garage::KillBubble() {
  // HideBubble only shrinks the bubble and leaves it active, so this passes even after it has
  // shrunk away.
  if (!tutorialBubble->active()) return;
  CancelInvoke<&Garage::HideBubble>();
  t::kill(*tutorialBubble, false);
  tutorialBubble->active(false);
}

void Garage::Close() {
  // Pulse schedules itself again, so it has to be cancelled on each entry when the screen goes.
  for (GarageBtn* entry : *entries) entry->KillPulse();
  gameObject().SetActive(false);
  KillBubble();
}
