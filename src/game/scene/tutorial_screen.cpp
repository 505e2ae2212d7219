#include "game/scene/tutorial_screen.h"

#include <iterator>

#include "engine/particles/particle_system.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = tutorial_screen;

// Units from the screen's centre. The first two panels keep clear of the
// crossing and let taps through to the vehicles. The last pops in at half its
// size, so its parts are laid out at twice the size they show at.
struct TutorialValues {
  const char* stage0 = "tutorial0";
  const char* stage1 = "tutorial1";
  const char* stage2 = "tutorial2";
  // Below the first board's crossing, clear of the star meter, which shows
  // from the second panel on, and of the vehicles the panels point at.
  TextValues woah = Headline(names::kTut0a, -0.95);
  TextValues tapTruck = Body(names::kTut0b, 36, -1.85, 120);
  TextValues greatJob = Headline(names::kTut1a, -0.95);
  TextValues tapUnfreeze = Body(names::kTut1b, 36, -1.85, 120);
  // Keeps the white texts legible over the grass.
  PictureValues band{"band", "square", {0, -1.4f}, {5.4f, 1.9f}, "000000"};
  float bandAlpha = 0.35f;
  engine::Vec2 card{9.2f, 8.0f};
  const char* cardSprite = "cardPanel";
  TextValues seeHowLong{names::kTut2a, 76, 1.0, {1000, 240}, "263238"};
  // The shadow sits a little lower, so the caption stands out.
  TextValues excellentShadow{"tutorialExcellentShadow", 128, 2.67, {1000, 200}, "000000"};
  TextValues excellent{"tutorialExcellent", 128, 2.75, {1000, 200}, "FFE601"};
  PictureValues excellentPicture{names::kTutImage, "excellent_eng", {0, 2.75f}, {6.4f, 1.4f}};
  ButtonValues done{names::kDoneButton, "tutorialDone", -2.3};
  double doneScale = 2.4;
  TextValues doneLabel = ButtonLabel(names::kDoneLabel, 44);
  PictureValues hand{"handPointer", "handPointer", {0, 0}, {0.8f, 0.8f}};
  EffectValues fireworks[4] = {{names::kFireworks[0], "fx_firework", {-1.5f, 2.9f}},
                               {names::kFireworks[1], "fx_firework_cluster", {1.45f, 3.4f}},
                               {names::kFireworks[2], "fx_firework_cluster", {-1.5f, -2.6f}},
                               {names::kFireworks[3], "fx_firework", {1.4f, -3.0f}}};
  const char* fireworkColours[4][2] = {{"FF3B30", "FF9A8F"}, {"2F8CFF", "9CD1FF"}, {"FFD23F", "FFF4B0"},
                                       {"B15CFF", "E2B8FF"}};
};
constexpr TutorialValues kTutorial{};

// A panel over the board that takes no taps: the vehicles under it take them.
engine::GameObject& OpenPanel(engine::GameObject& popups, const char* name) {
  BaseObj& panel = Util::MakeEmpty(&popups, name);
  panel.trans()->SetSize(engine::kReferenceSize);
  Picture(panel.gameObject(), kTutorial.band)._img->color.a = kTutorial.bandAlpha;
  return panel.gameObject();
}

void LetTapsThrough(Txt& text) { text.txt->raycastTarget = false; }

void BuildLastPanel(engine::GameObject& popups, GameScreens& screens) {
  BaseObj& card = Util::MakeImage(&popups, kTutorial.cardSprite);
  card.gameObject().SetName(kTutorial.stage2);
  card.trans()->SetSize(kTutorial.card);
  screens.tutorial2 = &card.gameObject();
  Picture(card.gameObject(), kTutorial.excellentPicture);
  ChildButton(card.gameObject(), kTutorial.done).scale(kTutorial.doneScale);
}

// Each firework in its own colours, from one of the two shapes.
void BuildFireworks(engine::GameObject& popups) {
  for (std::size_t i = 0; i < std::size(kTutorial.fireworks); ++i) {
    engine::ParticleSystem& firework = Effect(popups, kTutorial.fireworks[i]);
    engine::ParticleSettings settings = firework.settings();
    settings.startColors = {Util::GetColor(kTutorial.fireworkColours[i][0], 1),
                            Util::GetColor(kTutorial.fireworkColours[i][1], 1)};
    firework.Configure(settings);
  }
}

}  // namespace

void BuildTutorial(engine::GameObject& popups, GameScreens& screens) {
  screens.tutorial0 = &OpenPanel(popups, kTutorial.stage0);
  screens.tutorial1 = &OpenPanel(popups, kTutorial.stage1);
  BuildLastPanel(popups, screens);
  BuildFireworks(popups);
  screens.handPointer = &Picture(popups, kTutorial.hand).gameObject();
}

void AddTutorialTexts(GameScreens& screens) {
  LetTapsThrough(ScreenText(*screens.tutorial0, kTutorial.woah));
  LetTapsThrough(ScreenText(*screens.tutorial0, kTutorial.tapTruck));
  LetTapsThrough(ScreenText(*screens.tutorial1, kTutorial.greatJob));
  LetTapsThrough(ScreenText(*screens.tutorial1, kTutorial.tapUnfreeze));
  ScreenText(*screens.tutorial2, kTutorial.seeHowLong);
  // The shadow first, so the caption draws over it.
  screens.tutorialExcellentShadow = ScreenText(*screens.tutorial2, kTutorial.excellentShadow).txt;
  screens.tutorialExcellent = ScreenText(*screens.tutorial2, kTutorial.excellent).txt;
  ScreenText(*screens.tutorial2->Find(names::kDoneButton), kTutorial.doneLabel);
}
