/*
 * Builds the popup that shows a vehicle with the cash it pays, in two passes over one table of
 * constants. The first creates the cover, the content group, the pictures, the toll amount and the
 * button, then records the popup and hides it. The second reaches the content group through that
 * record and adds the remaining texts, so it must run after the first.
 */
#include "game/scene/tolls_popup_screen.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/results/tolls_popup.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "progression/cars.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/cash_text.h"
#include "ui/util/util.h"

namespace {

namespace names = tolls_popup_screen;

// Units from the popup's centre. The picture between the texts: a vehicle on
// its lane and the cash it pays, in the board's floating-cash colour.
struct TollsPopupValues {
  CoverValues screen{"TollsPopup", "000000", 0};  // its own dimmer, set on opening
  PictureValues card{"card", "cardPanel", {0, 0}, {4.6f, 5.6f}};
  TextValues headline{names::kTolls0, 40, 1.95, {450, 120}, "1A237E"};
  PictureValues lane{"lane", "meterBar", {0, 0.35f}, {4, 0.9f}, "455A64"};
  // Picks both the sprite and the amount shown, so the picture and the toll always belong to the
  // same vehicle.
  int vehicleType = 0;  // one the player owns from the start, and what it pays
  // The sprite is null here because it depends on the vehicle type; the build fills it in. At this
  // width the vehicle spans -1.18 to 0.08, inside the lane's -2 to 2.
  PictureValues vehicle{"vehicle", nullptr, {-0.55f, 0.35f}, {1.26f, 0.78f}};
  TextValues toll{"toll", 48, 0.35, {140, 64}, "FFF336"};
  double tollX = 0.55;
  PictureValues coin{"coin", "coin", {1.4f, 0.37f}, {0.6f, 0.6f}};
  TextValues body{names::kTolls1, 32, -0.75, {440, 100}, "37474F"};
  LippedButtonValues button{
      {names::kContinueBtn, "tollsContinue", "collectButton", {0, -1.95f}}, "3B6819", "6FBA37"};
  TextValues label{names::kContinueTxt, 36, 0.07, {280, 70}};
};
constexpr TollsPopupValues kTollsPopup{};

}  // namespace

void BuildTollsPopup(engine::GameObject& popups, GameScreens& screens) {
  const TollsPopupValues& v = kTollsPopup;
  BaseObj& root = Cover(popups, v.screen);
  TollsPopup& popup = root.gameObject().AddComponent<TollsPopup>();
  popup.overlay = root._img;
  BaseObj& content = Util::MakeEmpty(&root.gameObject(), std::string(names::kContent));
  popup.tollsContent = &content;
  Picture(content.gameObject(), v.card);
  Picture(content.gameObject(), v.lane);
  const std::string sprite = Cars::SpriteName(v.vehicleType);
  // The table is constant, so the sprite is set on a copy. It points into the string above, which
  // must live until the picture is made.
  PictureValues vehicle = v.vehicle;
  vehicle.sprite = sprite.c_str();
  Picture(content.gameObject(), vehicle);
  TextAt(content.gameObject(), v.toll, v.tollX).text(CashText(Cars::GetValue(v.vehicleType)));
  Picture(content.gameObject(), v.coin);
  MakeLippedButton(content.gameObject(), v.button);
  screens.TollsScreen = &root.gameObject();
  screens.tollsPopup = &popup;
  root.gameObject().SetActive(false);
}

void AddTollsPopupTexts(GameScreens& screens) {
  const TollsPopupValues& v = kTollsPopup;
  TollsPopup& popup = *screens.tollsPopup;
  engine::GameObject& content = popup.tollsContent->gameObject();
  popup.tolls0 = &ScreenText(content, v.headline);
  popup.tolls1 = &ScreenText(content, v.body);
  // The label hangs on the button itself, which the first pass must have made under this name.
  popup.continueTxt = &ScreenText(*content.Find(names::kContinueBtn), v.label);
}
