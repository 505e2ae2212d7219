/*
 * Builds the canvas that lies over the popups, with two black covers, the load cover and a line of
 * debug text, and leaves a pointer to each in GameScreens. The load cover and the fully clear
 * fader stay active; the other black cover and the debug text start switched off.
 */
#include "game/scene/covers_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/screen_parts.h"
#include "ui/display/base_obj.h"
#include "ui/display/fonts.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

struct CoversValues {
  const char* canvas = "Covers";
  int sortingOrder = 30;  // over the popups
  CoverValues blackOver{"BlackOver", "000000", 1};
  CoverValues blackFader{"BlackFader", "000000", 0};  // faded in and out; never takes a tap
  CoverValues loadCover{"LoadCover", "1B2233", 1};
  const char* debugTxt = "debugTxt";
  int debugFontSize = 20;
  double debugY = -4.5;
};
constexpr CoversValues kCovers{};

}  // namespace

void BuildCovers(engine::Scene& scene, GameScreens& screens) {
  engine::GameObject& top = ScreenCanvas(scene, kCovers.canvas, kCovers.sortingOrder);
  screens.BlackOver = &Cover(top, kCovers.blackOver).gameObject();
  screens.BlackOver->SetActive(false);
  screens.BlackFader = &Cover(top, kCovers.blackFader);
  // The fader stays active even at alpha 0, so as a raycast target it could take taps meant for
  // the screens below while nothing of it shows.
  screens.BlackFader->_img->raycastTarget = false;
  screens.LoadCover = &Cover(top, kCovers.loadCover).gameObject();
  Txt& debug = Util::MakeText(&top, std::string(Fonts::Base), kCovers.debugFontSize,
                              Util::GetColor("FFFFFF", 1), Util::kAlignCentre);
  debug.y(kCovers.debugY);
  debug.gameObject().SetName(kCovers.debugTxt);
  debug.gameObject().SetActive(false);
  screens.debugTxt = debug.txt;
}
