/*
 * Fills one grid entry and keeps its look in step with the save. Setup records the button's
 * resting height and whether the type is owned; CheckState weighs that against the cash and starts
 * or stops the pulse. Unlock switches the entry over after a purchase, without running Setup
 * again.
 */
#include "game/garage/garage_btn.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/sprite_size.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/txt.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace {
constexpr int kGuidedStepDone = 2;  // tollsOnboarding once the first purchase is made
}  // namespace

void GarageBtn::Setup(int id) {
  ySaved = static_cast<float>(button->y());
  savedID = id;
  carImage->sprite = Cars::SpriteName(id);
  const engine::Vec2 pixels = engine::SpritePixelSize(engine().resources(), carImage->sprite);
  // The smaller ratio fits both sides into the box: a 200 by 100 picture in a 1 by 1 box gets
  // min(0.005, 0.01) = 0.005 and ends up 1 by 0.5.
  const float unitsPerPixel = std::min(carImageBox.x / pixels.x, carImageBox.y / pixels.y);
  carImage->gameObject().rectTransform()->SetSize(pixels * unitsPerPixel);
  valueTxt->text(CashText(Cars::GetValue(id)));
  isOwned = Cars::CheckIsOwned(id);
  priceHolder->active(!isOwned);
  valueLabel->active(isOwned);
  valueTxt->active(isOwned);
  if (isOwned) return;
  carImage->color = Util::GetColor("000000", 1);
  price->text(CashText(Cars::GetPrice(id)));
}

void GarageBtn::CheckState() {
  const SaveData& save = pd::saveData();
  if (save.tollsOnboarding >= kGuidedStepDone && save.gold >= Cars::GetPrice(savedID) && !isOwned)
    Pulse();
  else
    KillPulse();
}

void GarageBtn::Pulse() {
  // Brings the button back to rest and drops the pending call, so rounds neither build on a
  // half-swollen button nor pile up.
  KillPulse();
  to swell;
  swell.scale = kPulseScale;
  swell.y = ySaved + kPulseRise;
  swell.repeat = kPulseLoops;
  swell.yoyo = true;
  t::go(*button, kPulseSeconds, swell);
  Invoke<&GarageBtn::Pulse>(kPulseEvery);
}

void GarageBtn::KillPulse() {
  CancelInvoke<&GarageBtn::Pulse>();
  if (!button) return;
  t::kill(*button, false);
  button->scale(1);
  button->y(ySaved);
}

void GarageBtn::Unlock() {
  isOwned = true;
  priceHolder->active(false);
  carImage->color = Util::GetColor("FFFFFF", 1);
  valueLabel->active(true);
  valueTxt->active(true);
  // Reads the newest owned id, so the purchase must be in carsOwned before this runs; back() on an
  // empty list is undefined.
  gv::forcedCar = pd::saveData().carsOwned.back();
  coinBlaster->Play();
  KillPulse();
}

void GarageBtn::LocalizeMe() { Localizer::str(*valueLabel->txt, "value"); }
