#include "game/scene/continue_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = continue_screen;

// Units from the popup's centre: the headline on a ribbon, the countdown and
// both offers on the card under it. The countdown shrinks towards its left end.
struct ContinueValues {
  const char* panel = "ContinuePopup";
  PictureValues ribbon{"ribbon", "ribbonPanel", {0, 2.0f}, {4.6f, 1.6f}};
  TextValues headline{names::kHeartContinueTxt, 56, 2.05, {440, 90}};
  PictureValues card{"card", "cardPanel", {0, -0.75f}, {4.6f, 3.6f}};
  PictureValues track{"track", "meterBar", {0, 0.55f}, {3.8f, 0.3f}, "CFD8DC"};
  PictureValues fill{names::kFillImage, "meterBar", {-1.9f, 0.55f}, {3.8f, 0.3f}, "FFC619"};
  LippedButtonValues heart{
      {names::kHeartButton, "heartContinue", "collectButton", {0, -0.3f}}, "D9731A", "FFB300"};
  PictureValues heartIcon{"heartIcon", "heart", {-0.7f, 0.07f}, {0.55f, 0.51f}};
  TextValues heartCount{names::kHeartTxt, 44, 0.07, {160, 70}};
  double heartCountX = 0.25;  // right of the heart
  // Its sprite is drawn at twice the size it shows at, so the pulse from this
  // scale to 0.55 stays a pulse; the icon and label are in its doubled units.
  SpriteButtonValues video{names::kTapToContinue, "continue", "videoButton", {0, -1.6f}};
  double videoScale = 0.5;
  PictureValues videoIcon{"videoIcon", "videoIcon", {-2.1f, 0.14f}, {1.0f, 0.7f}};
  TextValues label{names::kContinueTxt, 52, 0.14, {420, 150}};
  double labelX = 0.6;  // right of the video symbol
};
constexpr ContinueValues kContinue{};

}  // namespace

void BuildContinuePopup(engine::GameObject& popups, GameScreens& screens) {
  const ContinueValues& v = kContinue;
  engine::GameObject& popup = Panel(popups, v.panel);
  screens.ContinuePopup = &popup;
  Picture(popup, v.ribbon);
  Picture(popup, v.card);
  Picture(popup, v.track);
  BaseObj& fill = Picture(popup, v.fill);
  fill.trans()->pivot = {0, 0.5f};
  BaseButton& heart = MakeLippedButton(popup, v.heart).button;
  Picture(heart.gameObject(), v.heartIcon);
  BaseButton& video = SpriteButton(popup, v.video);
  // A picture keeps its size on screen when parented: scaled once it is on.
  Picture(video.gameObject(), v.videoIcon);
  video.scale(v.videoScale);
}

void AddContinueTexts(GameScreens& screens) {
  const ContinueValues& v = kContinue;
  engine::GameObject& popup = *screens.ContinuePopup;
  ScreenText(popup, v.headline);
  TextAt(*popup.Find(names::kTapToContinue), v.label, v.labelX);
  TextAt(*popup.Find(names::kHeartButton), v.heartCount, v.heartCountX);
}
