/*
 * Builds the panel's object tree from one constant table of places, sizes and colours, and wires
 * the parts into a CompletePopup component. BuildCompletePopup makes the pictures, buttons,
 * effects and the two number texts, and stores the panel in GameScreens; AddCompletePopupTexts
 * reaches it through that pointer to add the remaining labels, so it has to run second. The
 * overlay and the pop sound are copied from GameScreens during the build, so they must be set
 * there beforehand to take effect.
 */
#include "game/scene/complete_popup_screen.h"

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/results/complete_popup.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = complete_popup_screen;

constexpr float kX1AloneY = static_cast<float>(CompletePopup::kX1AloneY);

// Units from the panel's centre. The card's heights are CompletePopup's:
// after a crash the mayor's part stays hidden and the card moves up.
struct CompletePopupValues {
  CoverValues screen{"CompletePopup", "000000", 0};  // its own dimmer, faded up on opening
  PictureValues ribbon{"ribbon", "ribbonPanel", {0, 2.15f}, {4.6f, 2.2f}};
  PictureValues levelBadge{"levelBadge", "levelBadge", {0, 3.25f}, {1.1f, 1.1f}};
  TextValues level{"lvlTxt", 60, 3.29, {100, 80}};
  // Names that are looked up by path come from the header's constants, where a static_assert ties
  // each path to its parts; a literal here would escape that check.
  TextValues niceJob{names::kNiceJob, 52, 2.36, {440, 86}};
  TextValues mayor{names::kMayorTxt, 30, 1.62, {440, 90}, "FFE601"};
  PictureValues checkCircle{"checkCircle", "checkCircle", {0.55f, 2.92f}, {0.62f, 0.62f}};
  // Shares the check circle's centre so that the burst comes out of the mark; move the two
  // together.
  EffectValues starBlast{"StarBlast", "Blaster", {0.55f, 2.92f}};
  PictureValues card{"card", "cardPanel", {0, -1}, {4.6f, 3.9f}};
  // The height for a completed level is only the starting place of this text and the next: Display
  // sets both again at every opening.
  TextValues cash{"txtCash", 80, CompletePopup::kWonCashY, {440, 100}, "3B8A17"};
  TextValues collected{names::kTxtCollected, 34, CompletePopup::kWonLabelY, {440, 56}, "78909C"};
  LippedButtonValues x2{{names::kX2Button, "x2Collect", "collectButton", {0, -1.254f}}, "3B6819", "6FBA37"};
  PictureValues videoIcon{"videoIcon", "videoIcon", {-1.05f, 0.07f}, {0.58f, 0.4f}};
  TextValues x2Label{names::kX2Txt, 34, 0.07, {220, 70}};
  double x2LabelX = 0.3;  // right of the video symbol
  EffectValues sparkles{"Sparkles", "fx_stars", {0, -1.254f}};
  // Starts at the height for standing alone, which is also the video button's. Display moves it
  // down to -2.35 when both are shown.
  LippedButtonValues x1{{names::kX1Button, "x1Collect", "collectButton", {0, kX1AloneY}}, "D9731A", "FFB300"};
  TextValues x1Label{names::kX1Txt, 34, 0.07, {280, 70}};
};
constexpr CompletePopupValues kCompletePopup{};

// Stars that twinkle around the quadruple offer for as long as it is up.
struct SparkleValues {
  float rate = 14;
  float lifetimeMin = 0.5f, lifetimeMax = 0.9f;
  float speedMin = 0.1f, speedMax = 0.5f;
  float sizeMin = 0.12f, sizeMax = 0.26f;
  engine::Vec2 area{3.4f, 1.2f};
  int maxParticles = 40;
};
constexpr SparkleValues kSparkle{};

// Turns the effect into a steady one by dropping its bursts and emitting at a constant rate. At 14
// stars a second living at most 0.9 s, about 13 are alive at once, well under the cap of 40. Being
// looped, it runs until CompletePopup::Close stops it.
void Twinkle(engine::ParticleSettings& settings) {
  settings.looping = true;
  settings.bursts.clear();
  settings.rateOverTime = kSparkle.rate;
  settings.lifetime = {kSparkle.lifetimeMin, kSparkle.lifetimeMax};
  settings.speed = {kSparkle.speedMin, kSparkle.speedMax};
  settings.size = {kSparkle.sizeMin, kSparkle.sizeMax};
  settings.gravity = {0, 0};
  settings.shape = {engine::EmitShape::Kind::Box, 0, kSparkle.area};
  settings.maxParticles = kSparkle.maxParticles;
}

}  // namespace

void BuildCompletePopup(engine::GameObject& popups, GameScreens& screens) {
  const CompletePopupValues& v = kCompletePopup;
  BaseObj& root = Cover(popups, v.screen);
  CompletePopup& popup = root.gameObject().AddComponent<CompletePopup>();
  popup.overlay = root._img;
  popup.playOverlay = screens.MaxOverlay;
  popup.popSound = screens.PopperSound;

  BaseObj& content = Util::MakeEmpty(&root.gameObject(), std::string(names::kContent));
  popup.completeContent = &content;
  BaseObj& mayorMain = Util::MakeEmpty(&content.gameObject(), std::string(names::kMayorMain));
  popup.mayorMain = &mayorMain;
  Picture(mayorMain.gameObject(), v.ribbon);
  Picture(mayorMain.gameObject(), v.levelBadge);
  popup.lvlTxt = &ScreenText(mayorMain.gameObject(), v.level);
  popup.checkCircle = &Picture(content.gameObject(), v.checkCircle);
  popup.StarBlast = &Effect(content.gameObject(), v.starBlast);

  Picture(content.gameObject(), v.card);
  popup.txtCash = &ScreenText(content.gameObject(), v.cash);

  const LippedButton x2 = MakeLippedButton(content.gameObject(), v.x2);
  popup.x2Button = &x2.button;
  popup.collect2Bkgd = &x2.face;
  // The button's own image serves as the shadow and the face is a separate picture, so CheckMega
  // can colour the two apart.
  popup.collect2Shadow = x2.button._img;
  popup.videoIcon = Picture(popup.x2Button->gameObject(), v.videoIcon)._img;
  // Hung on the content and not on the button, so the button's pulse does not scale the stars with
  // it.
  popup.Sparkles = &Effect(content.gameObject(), v.sparkles, Twinkle);
  popup.x1Button = &MakeLippedButton(content.gameObject(), v.x1).button;

  screens.CompleteScreen = &root.gameObject();
  screens.completePopup = &popup;
  // Has to end up hidden: Display returns early while the object is active, so a panel left
  // showing would ignore its first opening.
  root.gameObject().SetActive(false);
}

void AddCompletePopupTexts(GameScreens& screens) {
  const CompletePopupValues& v = kCompletePopup;
  CompletePopup& popup = *screens.completePopup;
  popup.niceJob = &ScreenText(popup.mayorMain->gameObject(), v.niceJob);
  popup.mayorTxt = &ScreenText(popup.mayorMain->gameObject(), v.mayor);
  popup.txtCollected = &ScreenText(popup.completeContent->gameObject(), v.collected);
  popup.x1Txt = &ScreenText(popup.x1Button->gameObject(), v.x1Label);
  // Placed with its own x, 0.3 right of the button's centre, to leave room for the video symbol at
  // -1.05.
  popup.x2Txt = &TextAt(popup.x2Button->gameObject(), v.x2Label, v.x2LabelX);
}
