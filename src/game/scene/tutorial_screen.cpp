#include "game/scene/tutorial_screen.h"

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

struct TutorialValues {
  const char* stage0 = "tutorial0";
  const char* stage1 = "tutorial1";
  const char* stage2 = "tutorial2";
  const char* handPointer = "handPointer";
  const char* handSprite = "boss_7_0";
  TextValues woah = Headline(tutorial_screen::kTut0a, 2.6);
  TextValues tapTruck = Body(tutorial_screen::kTut0b, 40, 1.5);
  TextValues greatJob = Headline(tutorial_screen::kTut1a, 2.6);
  TextValues tapUnfreeze = Body(tutorial_screen::kTut1b, 40, 1.5);
  TextValues seeHowLong = Body(tutorial_screen::kTut2a, 40, 1.5);
  // The shadow sits a little lower, so the caption stands out.
  TextValues excellentShadow{"tutorialExcellentShadow", 64, 2.56, {500, 100}, "000000"};
  TextValues excellent{"tutorialExcellent", 64, 2.6, {500, 100}, "FFE601"};
};
constexpr TutorialValues kTutorial{};

}  // namespace

void BuildTutorial(engine::GameObject& popups, GameScreens& screens) {
  screens.tutorial0 = &Panel(popups, kTutorial.stage0);
  screens.tutorial1 = &Panel(popups, kTutorial.stage1);
  screens.tutorial2 = &Panel(popups, kTutorial.stage2);
  screens.handPointer = &Util::MakeImage(&popups, kTutorial.handSprite).gameObject();
  screens.handPointer->SetName(kTutorial.handPointer);
}

void AddTutorialTexts(GameScreens& screens) {
  ScreenText(*screens.tutorial0, kTutorial.woah);
  ScreenText(*screens.tutorial0, kTutorial.tapTruck);
  ScreenText(*screens.tutorial1, kTutorial.greatJob);
  ScreenText(*screens.tutorial1, kTutorial.tapUnfreeze);
  ScreenText(*screens.tutorial2, kTutorial.seeHowLong);
  // The shadow first, so the caption draws over it.
  screens.tutorialExcellentShadow = ScreenText(*screens.tutorial2, kTutorial.excellentShadow).txt;
  screens.tutorialExcellent = ScreenText(*screens.tutorial2, kTutorial.excellent).txt;
}
