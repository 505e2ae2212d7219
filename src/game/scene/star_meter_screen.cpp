#include "game/scene/star_meter_screen.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "ui/display/fonts.h"
#include "progression/meter_manager.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

// Units of the reference screen; the top edge is at y = 4.8.
constexpr float kBarY = 4.3f;
constexpr float kBarWidth = 2.5f;
constexpr float kBarHeight = 0.3f;
constexpr float kCircleX = 1.4f;
constexpr float kCircleSize = 0.5f;
constexpr float kScoreY = 3.8f;
constexpr float kCashY = 3.4f;
constexpr float kCloseCallY = 2.4f;
constexpr engine::Vec2 kCloseCallBox{640, 110};  // reference pixels: the longest translation fits
constexpr float kPlateWidth = 1.4f;
constexpr float kPlateHeight = 0.5f;
constexpr const char* kConfetti = "fx_popper";  // falls over the board below the bar
// Under the bar, the score and the cash: dark enough that white and yellow text keep 4.5:1 even on snow,
// light enough that the board shows through.
constexpr float kHudPlateY = 3.87f;
constexpr float kHudPlateWidth = 3.6f;
constexpr float kHudPlateHeight = 1.5f;
constexpr const char* kHudPlateColour = "0B1020";
constexpr float kHudPlateAlpha = 0.7f;
// Round every meter text, so it reads on any ground; in the text's own units: about two screen pixels.
constexpr float kOutlineWidth = 3;
constexpr float kOutlineAlpha = 0.9f;

BaseObj& Picture(engine::GameObject& parent, const char* name, const char* sprite, const char* colour, float x,
                 float y, float width, float height) {
  BaseObj& picture = Util::MakeImage(&parent, sprite);
  picture.gameObject().SetName(name);
  picture.trans()->SetSize({width, height});
  picture.x(x);
  picture.y(y);
  picture._img->color = Util::GetColor(colour, 1);
  picture._img->raycastTarget = false;
  return picture;
}

Txt& Label(engine::GameObject& parent, const char* name, int fontSize, float x, float y, const char* colour) {
  Txt& text = Util::MakeText(&parent, std::string(Fonts::Base), fontSize, Util::GetColor(colour, 1), Util::kAlignCentre);
  text.gameObject().SetName(name);
  text.x(x);
  text.y(y);
  text.gameObject().transform().localScale = {MeterManager::kTextScale, MeterManager::kTextScale, 0};
  text.txt->raycastTarget = false;
  text.txt->outlineWidth = kOutlineWidth;
  text.txt->outlineColor = {0, 0, 0, kOutlineAlpha};
  return text;
}

engine::GameObject& Group(engine::GameObject& parent, const char* name) {
  return Util::MakeEmpty(&parent, name).gameObject();
}

// A confetti burst of the completed meter, shooting up from the bar.
engine::ParticleSystem& Popper(engine::GameObject& bar, const char* name, float x) {
  BaseObj& popper = Util::MakeEmpty(&bar, name);
  popper.x(x);
  popper.y(kBarY);
  engine::ParticleSystem& burst = popper.gameObject().AddComponent<engine::ParticleSystem>();
  burst.Load(kConfetti);
  return burst;
}

}  // namespace

MeterManager& BuildStarMeter(engine::GameObject& canvas) {
  MeterManager& meter = canvas.AddComponent<MeterManager>();
  engine::GameObject& starMeter = Group(canvas, "starMeter");
  meter.starMeter = &starMeter;
  // First under the meter, so it is drawn behind everything the meter shows.
  BaseObj& plate = Picture(starMeter, star_meter_screen::kPlate.data(), "hudPlate", kHudPlateColour, 0, kHudPlateY,
                           kHudPlateWidth, kHudPlateHeight);
  plate._img->color.a = kHudPlateAlpha;

  engine::GameObject& bar = Group(starMeter, "meterFill");
  meter.meterFill = &bar;
  Picture(bar, "meterBack", "meterBar", "1F2430", 0, kBarY, kBarWidth, kBarHeight);
  meter.fill = &Picture(bar, "fill", "square", "FFC619", -kBarWidth / 2, kBarY, kBarWidth, kBarHeight * 0.6f);
  meter.fill->trans()->pivot = {0, 0.5f};
  Picture(bar, "StartCircle", "meterCircle", "4ACB1D", -kCircleX, kBarY, kCircleSize, kCircleSize);
  meter.EndCircle = &Picture(bar, "EndCircle", "meterCircle", "67696A", kCircleX, kBarY, kCircleSize, kCircleSize);
  meter.startTxt = &Label(bar, "startTxt", 34, -kCircleX, kBarY, "FFFFFF");
  meter.endTxt = &Label(bar, "endTxt", 34, kCircleX, kBarY, "FFFFFF");
  meter.popper0 = &Popper(bar, "popper0", -kCircleX);
  meter.popper1 = &Popper(bar, "popper1", 0);
  meter.popper2 = &Popper(bar, "popper2", kCircleX);

  engine::GameObject& counter = Group(starMeter, "meterCount");
  meter.meterCount = &counter;
  Picture(counter, "countPlate", "meterBar", "1F2430", 0, kScoreY, kPlateWidth, kPlateHeight);
  counter.SetActive(false);

  meter.meterScore = &Label(starMeter, "meterScore", 56, 0, kScoreY, "FFFFFF");
  meter.cashScoreTxt = &Label(starMeter, "cashScoreTxt", 40, 0, kCashY, "FFF336");

  meter.niceTxt = &Label(canvas, "niceTxt", 64, 0, kCloseCallY, "FFAAD0");
  meter.niceTxt->trans()->SetSize(kCloseCallBox);
  meter.niceTxt->gameObject().SetActive(false);
  return meter;
}
