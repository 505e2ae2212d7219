/*
 * Adds named texts to screens that already exist, reached through the pointers in Core. Three
 * small helpers fix the size and box of labels, headlines and body texts, and AddFixedTexts goes
 * through the screens one by one. It dereferences the screen pointers and the buttons it finds by
 * name, so they must be built and set beforehand.
 */
#include "game/scene/fixed_texts.h"

#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/scene/screen_text.h"
#include "ui/display/txt.h"

namespace {

// A button's label fills most of its 200 × 80 background.
constexpr engine::Vec2 kLabelBox{190, 72};

void Label(engine::GameObject* button, const char* name, int fontSize) {
  ScreenText(*button, name, fontSize, 0.01, kLabelBox);
}

void Headline(engine::GameObject* screen, const char* name, double y) { ScreenText(*screen, name, 56, y, {500, 90}); }

// The height limits the text's box: help1 gets 60, while tut0b passes none and gets 130.
void Body(engine::GameObject* screen, const char* name, int fontSize, double y, float height = 130) {
  ScreenText(*screen, name, fontSize, y, {500, height});
}

}  // namespace

void AddFixedTexts(Core& core) {
  Headline(core.HelpPopup, "helpTitle", 2.4);
  Body(core.HelpPopup, "help0", 26, 1.2, 100);
  Body(core.HelpPopup, "help1", 32, 0.2, 60);

  Headline(core.ContinuePopup, "heartContinueTxt", 1.0);
  Label(core.ContinuePopup->Find("tapToContinue"), "continueTxt", 24);

  Body(core.gameOver, "cashTxt", 40, 1.5, 70);
  Label(core.gameOver->Find("retryBtn"), "playTxt", 34);

  Body(core.EnjoyingPopup, "enjoyMain", 48, 1.2, 150);
  Label(core.EnjoyingYes, "yesEnjoy", 30);
  Label(core.EnjoyingNo, "noEnjoy", 30);

  Headline(core.tutorial0, "tut0a", 2.6);
  Body(core.tutorial0, "tut0b", 40, 1.5);
  Headline(core.tutorial1, "tut1a", 2.6);
  Body(core.tutorial1, "tut1b", 40, 1.5);
  Body(core.tutorial2, "tut2a", 40, 1.5);
  // The shadow first, so the caption draws over it.
  core.tutorialExcellentShadow = ScreenText(*core.tutorial2, "tutorialExcellentShadow", 64, 2.56, {500, 100}, "000000").txt;
  // At y 2.6 the caption sits 0.04 above its black shadow at 2.56, so the shadow shows along the
  // lower edge.
  core.tutorialExcellent = ScreenText(*core.tutorial2, "tutorialExcellent", 64, 2.6, {500, 100}, "FFE601").txt;
}
