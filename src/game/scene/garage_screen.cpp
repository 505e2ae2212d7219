/*
 * Builds the garage screen hidden and wires its parts to the Garage and GarageScroll components.
 * Positions and sizes sit in two constant tables, one for the screen and one for a grid entry. The
 * entries themselves are not made here: a template is registered for them, and the grid starts as
 * an empty object inside a clipping frame, known both to the Garage and to the scroll. The title
 * and the bubble's text follow in a second call, which relies on the pointers stored by the first.
 */
#include "game/scene/garage_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "game/garage/garage.h"
#include "game/garage/garage_btn.h"
#include "game/garage/garage_scroll.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = garage_screen;

// Units from the screen's centre; the top edge is at y = 4.8. The grid's view
// fills the screen below the cash. Its contents hang from an origin placed so
// that a new save's scroll position (5.405) shows the top row just under the
// cash; the limits let the first and the last row reach the view's edges.
struct GarageValues {
  const char* screen = "Garage";
  const char* backdrop = "gameOverBkgd";
  TextValues title{names::kTitle, 64, 4.25, {300, 100}};
  SpriteButtonValues back{names::kBackBtn, "garageBack", "backBtn", {-2.15f, 4.25f}};
  // Clear of the grid's view, whose top edge is at -1.2 + 7.2 / 2 = 2.4.
  double currencyY = 3.35;
  PictureValues coin{"coin", "coin", {-1.0f, 0}, {0.6f, 0.6f}};
  TextValues cash{"garageCash", 60, 0, {280, 86}};
  double cashX = 0.4;
  const char* view = "scroller";
  engine::Vec2 viewSize{5.4f, 7.2f};
  float viewY = -1.2f;
  // With the contents at y = 5.405, the first row's centre comes to 4.5 (kFirstRowY) + 5.405 - 7.1
  // - 1.2 = 1.605. An entry is 1.3 tall, so its top is at 2.255, just inside the view's top edge.
  // Moving or resizing the view therefore calls for a new origin.
  float originY = -7.1f;
  // Both limits use the same measure as the 5.405 above, so a new save opens 0.405 from the lowest
  // position. They are fixed numbers that do not follow the count of vehicle types.
  float scrollLowest = 5.0f;
  float scrollHighest = 79.5f;
  // Over the entry of the guided type at a new save's scroll position.
  engine::Vec2 tutorialAt{1.13f, 0.2f};
  PictureValues hand{"tutorialHand", "handPointer", {0, 0}, {0.8f, 0.8f}};
  PictureValues bubble{names::kBubble, "speechBubble", {0, -1.35f}, {4.2f, 1.75f}};
  TextValues bubbleText{names::kTutorialTxt, 34, -0.05, {380, 120}, "37474F"};
};
constexpr GarageValues kGarage{};

// One entry, 2.1 by 1.3 units: the vehicle over its price (a coin and the
// amount) or, once owned, its value.
struct GarageEntryValues {
  const char* card = "garageEntry";
  PictureValues car{"carImage", "car_0", {0, 0.17f}, {1.5f, 0.72f}};
  // The height of the price holder. The coin and the price are at 0 inside it, so they land on the
  // same line as the value texts at -0.4.
  double lowerY = -0.4;
  PictureValues coin{"coin", "coin", {-0.5f, 0}, {0.32f, 0.32f}};
  TextValues price{"price", 30, 0, {130, 42}, "3B8A17"};
  double priceX = 0.2;
  TextValues valueLabel{"valueLabel", 24, -0.4, {96, 36}, "78909C"};
  double valueLabelX = -0.48;
  TextValues value{"valueTxt", 30, -0.4, {110, 42}, "3B8A17"};
  double valueX = 0.5;
  EffectValues coinBlaster{"coinBlaster", "Blaster", {0, 0}};
};
constexpr GarageEntryValues kGarageEntry{};

// The price and the value take up the same line and neither is hidden here, so the choice between
// them falls to the code that fills the entry.
engine::GameObject& BuildGarageEntry(engine::Scene&, engine::GameObject* parent) {
  const GarageEntryValues& v = kGarageEntry;
  BaseButton& button = Util::MakeButton(parent, std::string(names::kEntry), v.card);
  engine::GameObject& root = button.gameObject();
  GarageBtn& entry = root.AddComponent<GarageBtn>();
  entry.button = &button;
  entry.carImage = Picture(root, v.car)._img;
  entry.carImageBox = v.car.size;
  BaseObj& priceHolder = Util::MakeEmpty(&root, "priceHolder");
  priceHolder.y(v.lowerY);
  entry.priceHolder = &priceHolder;
  Picture(priceHolder.gameObject(), v.coin);
  entry.price = &TextAt(priceHolder.gameObject(), v.price, v.priceX);
  entry.valueLabel = &TextAt(root, v.valueLabel, v.valueLabelX);
  entry.valueTxt = &TextAt(root, v.value, v.valueX);
  entry.coinBlaster = &Effect(root, v.coinBlaster);
  return root;
}

// Nests three objects: the frame clips, the origin carries the fixed offset, and the contents' own
// y is left free for scrolling.
GarageScroll& GridView(engine::GameObject& screen, Garage& garage) {
  const GarageValues& v = kGarage;
  BaseObj& frame = Util::MakeEmpty(&screen, v.view);
  frame.trans()->SetSize(v.viewSize);
  frame.y(v.viewY);
  frame.gameObject().AddComponent<engine::RectMask>();
  // Presses between the entries reach the drag too.
  Backdrop(frame.gameObject(), "dragArea", "whitePixel")._img->color = Util::GetColor("FFFFFF", 0);
  GarageScroll& scroll = frame.gameObject().AddComponent<GarageScroll>();
  // Made after the drag area, so that the entries lie over it and it only gets the presses that
  // miss them.
  BaseObj& origin = Util::MakeEmpty(&frame.gameObject(), "origin");
  origin.y(v.originY);
  BaseObj& contents = Util::MakeEmpty(&origin.gameObject(), "scrollerContents");
  scroll.content = &contents;
  scroll.lowest = v.scrollLowest;
  scroll.highest = v.scrollHighest;
  // The same step as the grid placement uses, so a change to the row distance reaches both.
  scroll.rowHeight = names::kRowStep;
  scroll.viewHeight = v.viewSize.y;
  garage.scrollerContents = &contents;
  return scroll;
}

}  // namespace

void BuildGarage(engine::GameObject& popups, GameScreens& screens) {
  const GarageValues& v = kGarage;
  engine::Resources& resources = popups.scene().engine().resources();
  // Skips the registration when the scene is built again with the same resources.
  if (!resources.HasTemplate(names::kEntry)) resources.RegisterTemplate(std::string(names::kEntry), BuildGarageEntry);
  engine::GameObject& screen = Backdrop(popups, v.screen, v.backdrop).gameObject();
  Garage& garage = screen.AddComponent<Garage>();
  garage.popSound = screens.PopperSound;
  SpriteButton(screen, v.back);
  BaseObj& currency = Util::MakeEmpty(&screen, "currency");
  currency.y(v.currencyY);
  Picture(currency.gameObject(), v.coin);
  garage.garageCash = &TextAt(currency.gameObject(), v.cash, v.cashX);
  garage.scroller = &GridView(screen, garage);
  BaseObj& tutorial = Util::MakeEmpty(&screen, "tutorial");
  // The holder hangs from the screen and not from the contents, so it does not move with the
  // scroll. Its place is the right column of the second row: x is kEntryX, and y is 1.605 - 1.4 =
  // 0.205, rounded to 0.2.
  tutorial.x(v.tutorialAt.x);
  tutorial.y(v.tutorialAt.y);
  garage.tutorial = &tutorial;
  garage.tutorialHand = &Picture(tutorial.gameObject(), v.hand);
  // A child of the screen and not of the tutorial holder, so the hand and the bubble have to be
  // shown and hidden separately.
  BaseObj& bubble = Picture(screen, v.bubble);
  garage.tutorialBubble = &bubble;

  // Hidden on their own as well, since showing the screen brings back the children that are still
  // active.
  tutorial.active(false);
  bubble.active(false);
  screens.GarageScreen = &screen;
  screens.garageObj = &garage;
  screen.SetActive(false);
}

void AddGarageTexts(GameScreens& screens) {
  const GarageValues& v = kGarage;
  Garage& garage = *screens.garageObj;
  garage.title = &ScreenText(garage.gameObject(), v.title);
  // Placed under the bubble so that it shows and hides with it, and because kTutorialTxtPath
  // expects it there.
  garage.tutorialTxt = &ScreenText(garage.tutorialBubble->gameObject(), v.bubbleText);
}
