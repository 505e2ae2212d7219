// What a crossing shows: the logo goes, the score and the level's cash grow,
// the lane's cash line lights up; a booster tap floats its gain.
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/garage/garage.h"
#include "game/scene/game_over_screen.h"
#include "state/gv.h"
#include "persistence/pd.h"
#include "progression/cars.h"
#include "progression/meter_manager.h"
#include "traffic/board_base.h"
#include "ui/display/txt.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace {
constexpr float kLogoFadeSeconds = 0.2f;  // when the first crossing takes it away
constexpr float kLogoFadeOutSeconds = 0.3f;  // when its time on screen is up
constexpr float kLineFadeSeconds = 0.3f;
constexpr float kTextRise = 0.5f;
constexpr float kTextJitter = 0.1f;
constexpr float kTextDropSeconds = 0.8f;
constexpr float kTextFadeAfter = 0.7f;
constexpr float kTextFadeSeconds = 0.1f;
constexpr float kCashPitchJitter = 0.2f;
constexpr double kToSecondPanelSeconds = 2;
constexpr double kToLastPanelSeconds = 1.5;
// A boost's gain floats up from the vehicle in the flame's colour, clear of its picture and faster than a
// vehicle that drives up into it.
constexpr std::size_t kBoostPops = 4;  // one booster vehicle at a time; a few overlap at most
constexpr const char* kBoostPopColour = "FF8A1F";
constexpr float kBoostPopAbove = 0.55f;
constexpr float kBoostPopRise = 0.9f;
constexpr float kBoostPopRiseSeconds = 0.6f;
constexpr float kBoostPopFadeAfter = 0.45f;
constexpr float kBoostPopFadeSeconds = 0.2f;

// "+5%": whole percent, signed.
std::string GainText(float speedGain) {
  // Rounds to the nearest whole percent: 0.126 gives "+13%" and 0 gives "+0%". Only the plus is
  // added by hand, since to_string writes the minus itself, as in "-5%".
  const long percent = std::lround(speedGain * 100);
  return (percent >= 0 ? "+" : "") + std::to_string(percent) + "%";
}

void SetImageAlpha(engine::GameObject& object, float alpha) {
  if (auto* image = object.GetComponent<engine::Image>()) image->color.a = alpha;
}
}  // namespace

// Runs at each crossing and when a run resumes. The tutorial states are doubles compared for
// equality, which works because 1.5 and 2 are exact in binary. TapVehicle sets 1.5 when it
// releases the vehicle, and the next crossing schedules the second panel 2 s later.
void Core::FlashScore() {
  if (activeBoard && activeBoard->logo) engine().tweens().FadeImage(*activeBoard->logo, 0, kLogoFadeSeconds);
  // The tutorial moves on once its released vehicle is through.
  if (tutorialState == 1.5) Invoke<&Core::TutorialStage2>(kToSecondPanelSeconds);
  if (tutorialState == 2) Invoke<&Core::TutorialStage3>(kToLastPanelSeconds);
}

void Core::FadeOutLogo() {
  if (activeBoard && activeBoard->logo) engine().tweens().FadeImage(*activeBoard->logo, 0, kLogoFadeOutSeconds);
}

void Core::SendCash(engine::GameObject& go, int _id, const std::string& direction) {
  const int value = Cars::GetValue(_id);
  // A levelSelectActive of -1 means a normal run, where a vehicle scores its value; in a replay
  // each one counts 1. A vehicle worth 3 adds 3 or 1 to the score, but 3 to the cash either way.
  gv::score += gv::levelSelectActive == -1 ? value : 1;
  // On level 0 a crossing scores but brings no cash and shows no text.
  if (pd::saveData().activeLevel >= 1) {
    gv::cashCollectedThisLevel += value;
    SpawnText(go, value, direction, 0);
  }
  // Comes last, so the meter is updated with the new score.
  meterManager->UpdateMeter();
}

void Core::FlashLine(const std::string& direction) {
  if (!activeBoard) return;
  engine::GameObject* line = activeBoard->GetLine(direction).cashLine;
  if (!line) return;
  // The last fade left the line at zero alpha, so it is set to full before it fades again.
  SetImageAlpha(*line, 1);
  engine().tweens().FadeImage(*line, 0, kLineFadeSeconds);
}

// Takes the pool's entries in turn, so when more texts are wanted than there are entries, the one
// used longest ago is taken over. An empty pool shows nothing.
void Core::SpawnText(engine::GameObject& go, int amt, const std::string&, float delay) {
  if (textSpamEntries.empty()) return;
  engine::GameObject& entry = *textSpamEntries[static_cast<std::size_t>(textSpamLoc)];
  auto* text = entry.GetComponent<engine::Text>();
  if (!text) return;
  engine::TweenEngine& tweens = engine().tweens();
  // A reused entry starts over: its old tweens would fight the new ones.
  tweens.KillAll(entry, false);
  entry.SetActive(true);
  text->text = CashText(amt);
  // The delay also picks the colour: one for texts shown at once, another for delayed ones. Alpha
  // starts at 0 because the entry is already active and would otherwise be seen before its delay
  // is over.
  const engine::Color colour = Util::GetColor(delay == 0 ? "FFF336" : "83dc19", 0);
  engine::Random& random = engine().random();
  const engine::Vec3 at = go.transform().position();
  const float rx = random.Range(-kTextJitter, kTextJitter);
  const float ry = random.Range(-kTextJitter, kTextJitter);
  entry.transform().SetPosition({at.x + rx, at.y + kTextRise + ry, at.z});
  text->color = colour;

  auto* sound = entry.GetComponent<engine::AudioSource>();
  const float pitch = 1 + random.Range(-kCashPitchJitter, kCashPitchJitter);
  // A tween of no length serves as a delayed call: once the delay is over it brings the text to
  // full alpha and plays the sound, so the two come together. The pitch, between 0.8 and 1.2, is
  // drawn now and captured by value.
  const engine::Tween show = tweens.Value(&entry, 0, 1, 0, [text, colour, sound, pitch](float alpha) {
    text->color = engine::Color{colour.r, colour.g, colour.b, alpha};
    if (sound) {
      sound->SetPitch(pitch);
      sound->Play();
    }
  });
  tweens.SetDelay(show, delay);
  // The text starts about 0.5 above the vehicle and bounces down to the height the vehicle had at
  // the call. With the vehicle at y = 2 it starts between 2.4 and 2.6 and ends at 2.
  const engine::Tween drop = tweens.MoveY(entry, at.y, kTextDropSeconds);
  tweens.SetEase(drop, engine::Ease::OutBounce);
  tweens.SetDelay(drop, delay);
  const engine::Tween fade = tweens.Value(&entry, 1, 0, kTextFadeSeconds, [text, colour](float alpha) {
    text->color = engine::Color{colour.r, colour.g, colour.b, alpha};
  });
  // The fade runs from 0.7 s to 0.8 s after the delay, so the text is gone just as the 0.8 s drop
  // ends.
  tweens.SetDelay(fade, delay + kTextFadeAfter);

  // Wraps by the pool's real size, which keeps the index valid for the next call: with 5 entries,
  // 4 is followed by 0.
  textSpamLoc = (textSpamLoc + 1) % static_cast<int>(textSpamEntries.size());
}

void Core::VehicleBoosted(engine::GameObject& vehicle, float speedGain) {
  // The pops are created on first use. The index moves up by one per boost, so the list grows to
  // four entries, and after that the index wraps and the existing ones are reused.
  if (boostPops.size() <= static_cast<std::size_t>(boostPopLoc))
    boostPops.push_back(&engine().resources().Instantiate("currencySpawn", gameObject().scene()));
  engine::GameObject& pop = *boostPops[static_cast<std::size_t>(boostPopLoc)];
  boostPopLoc = (boostPopLoc + 1) % static_cast<int>(kBoostPops);
  auto* text = pop.GetComponent<engine::Text>();
  engine::TweenEngine& tweens = engine().tweens();
  // A pop that comes round again may still be rising or fading, and those tweens would act on its
  // new text.
  tweens.KillAll(pop, false);
  pop.SetActive(true);
  text->text = GainText(speedGain);
  // Starts at full alpha, unlike the cash text, because a boost's gain has no delay before it
  // shows.
  const engine::Color colour = Util::GetColor(kBoostPopColour, 1);
  text->color = colour;
  const engine::Vec3 at = vehicle.transform().position();
  // With the vehicle at y = 0 the pop starts at 0.55 and rises to 1.45 in 0.6 s. It does not
  // follow the vehicle, whose position is read once.
  pop.transform().SetPosition({at.x, at.y + kBoostPopAbove, at.z});
  // Under reduced motion it stands and fades.
  if (!engine().reducedMotion)
    tweens.SetEase(tweens.MoveY(pop, at.y + kBoostPopAbove + kBoostPopRise, kBoostPopRiseSeconds),
                   engine::Ease::OutQuad);
  const engine::Tween fade = tweens.Value(&pop, 1, 0, kBoostPopFadeSeconds, [text, colour](float alpha) {
    text->color = engine::Color{colour.r, colour.g, colour.b, alpha};
  });
  // The fade runs from 0.45 s to 0.65 s, so it begins during the rise and ends just after it.
  tweens.SetDelay(fade, kBoostPopFadeAfter);
}

void Core::CreateCashSpam(int amt) {
  engine::Scene& scene = gameObject().scene();
  // A second start-up (after the consent pages) builds the pool anew.
  for (engine::GameObject* entry : textSpamEntries) scene.Destroy(*entry);
  textSpamEntries.clear();
  // The index outlives the old pool, so after a rebuild with fewer entries it could point past the
  // end; it then starts again at 0.
  if (textSpamLoc >= amt) textSpamLoc = 0;
  for (int i = 0; i < amt; ++i) {
    engine::GameObject& entry = engine().resources().Instantiate("currencySpawn", scene);
    // Entries wait switched off until SpawnText activates them.
    entry.SetActive(false);
    textSpamEntries.push_back(&entry);
  }
}

// The board's lines and the game-over screen's parts are handled separately: a missing board does
// not stop the second step, and names the screen lacks are skipped.
void Core::SetCashLinesActive() {
  if (activeBoard) activeBoard->SetCashLinesActive();
  if (!gameOver) return;
  for (const std::string_view name : game_over_screen::kShownOnceARunStarts)
    if (engine::GameObject* shown = gameOver->Find(name)) shown->SetActive(true);
}

// The same gold amount is shown on the game-over screen and in the garage. Each display is
// optional, so this can run before either exists.
void Core::UpdateGoldValues() {
  const std::string cash = CashText(pd::saveData().gold);
  if (gameOver)
    if (engine::GameObject* display = gameOver->Find(game_over_screen::kCurrencyTxtPath))
      if (auto* text = display->GetComponent<engine::Text>()) text->text = cash;
  if (garageObj) garageObj->garageCash->text(cash);
}
