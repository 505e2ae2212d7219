#include "game/scene/level_select_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "game/levelselect/exclusive_boards.h"
#include "game/levelselect/level_select.h"
#include "game/scene/game_screens.h"
#include "game/scene/result_screen_parts.h"
#include "game/scene/screen_parts.h"
#include "game/scene/screen_text.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

namespace names = level_select_screen;

// Units from the screen's centre; the top edge is at y = 4.8.
struct TabValues {
  SpriteButtonValues button;
  engine::Vec2 size;
  TextValues caption;
};

struct ScrollValues {
  const char* view;
  const char* contents;
};

struct LevelSelectValues {
  const char* screen = "LevelSelect";
  const char* backdrop = "square";
  const char* backdropColour = "0A3034";
  // The captions' box fits the longest of the eight languages' words at this size. The
  // tabs sit between the back button and the lists, overlapping neither.
  TabValues regular{{names::kRegularTab, "viewRegular", "square", {-1.25f, 3.65f}},
                    {2.4f, 0.7f},
                    ButtonLabel(names::kTxtRegular, 30)};
  TabValues exclusive{{names::kExclusiveTab, "viewExclusive", "square", {1.25f, 3.65f}},
                      {2.4f, 0.7f},
                      ButtonLabel(names::kTxtExclusive, 30)};
  SpriteButtonValues back{names::kBack, "levelSelectBack", "backBtn", {-2.25f, 4.42f}};
  ScrollValues regularScroll{"Scroller", "ScrollerContents"};
  ScrollValues exclusiveScroll{"ScrollerExclusive", "ScrollerContentsExclusive"};
  engine::Vec2 viewSize{5.2f, 7.6f};
  double viewY = -0.55;
  // Puts the first row of entries, 9 units above the track at the contents' start, just under the
  // view's top edge, and the last row as far above its bottom edge once scrolled to the end.
  double trackY = -6.2;
};
constexpr LevelSelectValues kLevelSelect{};

// One board: its picture is the button, framed; the number sits on a plate at
// the left, under the sign across the top of every board's picture, and the
// score on a strip at the bottom.
struct LevelEntryValues {
  const char* name = "LevelEntry";
  engine::Vec2 size{1.8f, 1.8f};
  const char* picture = "levelImage";
  engine::Vec2 pictureSize{1.7f, 1.7f};
  SpriteButtonValues hit{"hit", "levelEntry", "square", {0, 0}};
  PictureValues numberPlate{"numberPlate", "square", {-0.6f, 0.28f}, {0.46f, 0.46f}, "0A3034"};
  TextValues number{"levelNumber", 30, 0.28, {46, 46}};
  double numberX = -0.6;
  const char* highScore = "HighScore";
  PictureValues strip{"highScoreStrip", "square", {0, -0.6f}, {1.7f, 0.45f}, "000000"};
  TextValues amount{"HighScoreAmt", 32, -0.6, {300, 80}};
  const char* placeholder = "square";
  const char* placeholderColour = "2C6E73";
  const char* frameColour = "54D6AA";
};
constexpr LevelEntryValues kLevelEntry{};

// A button with its face stretched to the size: a press anywhere on it counts.
BaseButton& SizedButton(engine::GameObject& parent, const SpriteButtonValues& values, engine::Vec2 size) {
  BaseButton& button = SpriteButton(parent, values);
  button.trans()->SetSize(size);
  button.imgContainer->rectTransform()->SetSize(size);
  return button;
}

engine::GameObject& BuildLevelEntry(engine::Scene&, engine::GameObject* parent) {
  const LevelEntryValues& v = kLevelEntry;
  BaseObj& root = Util::MakeEmpty(parent, v.name);
  root.trans()->SetSize(v.size);
  LevelSelectEntry& entry = root.gameObject().AddComponent<LevelSelectEntry>();
  entry.hit = &SizedButton(root.gameObject(), v.hit, v.size);
  entry.hit->_img->color = Util::GetColor(v.frameColour, 1);
  entry.levelImage = &Picture(root.gameObject(), {v.picture, v.placeholder, {0, 0}, v.pictureSize});
  Picture(root.gameObject(), v.numberPlate);
  entry.levelNumber = &TextAt(root.gameObject(), v.number, v.numberX);
  // The texts lie over the button without taking its presses.
  entry.levelNumber->txt->raycastTarget = false;
  BaseObj& highScore = Util::MakeEmpty(&root.gameObject(), v.highScore);
  entry.HighScore = &highScore;
  Picture(highScore.gameObject(), v.strip);
  entry.HighScoreAmt = &ScreenText(highScore.gameObject(), v.amount);
  entry.HighScoreAmt->txt->raycastTarget = false;
  return root.gameObject();
}

BaseObj& Tab(engine::GameObject& screen, const TabValues& values) {
  return SizedButton(screen, values.button, values.size);
}

Txt& Caption(BaseObj& tab, const TabValues& values) { return ScreenText(tab.gameObject(), values.caption); }

// A vertical scroll view; the contents hang from a track so their start height is the same in both tabs.
void ScrollView(engine::GameObject& screen, const ScrollValues& values, BaseObj*& view, BaseObj*& contents) {
  const LevelSelectValues& v = kLevelSelect;
  BaseObj& frame = Util::MakeEmpty(&screen, values.view);
  frame.trans()->SetSize(v.viewSize);
  frame.y(v.viewY);
  frame.gameObject().AddComponent<engine::RectMask>();
  engine::ScrollView& scroll = frame.gameObject().AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  BaseObj& track = Util::MakeEmpty(&frame.gameObject(), "track");
  track.y(v.trackY);
  BaseObj& inner = Util::MakeEmpty(&track.gameObject(), values.contents);
  inner.y(LevelSelect::kContentsTop);
  scroll.content = inner.trans();
  view = &frame;
  contents = &inner;
}

}  // namespace

void level_select_screen::ShowEntryPicture(BaseObj& image, const engine::Resources& resources, int boardId) {
  const std::string picture = "levelEntry_" + std::to_string(boardId);
  const bool drawn = resources.Has(picture);
  image._img->sprite = drawn ? picture : kLevelEntry.placeholder;
  image._img->color = Util::GetColor(drawn ? "FFFFFF" : kLevelEntry.placeholderColour, 1);
}

void BuildLevelSelect(engine::GameObject& popups, GameScreens& screens) {
  const LevelSelectValues& v = kLevelSelect;
  engine::Resources& resources = popups.scene().engine().resources();
  if (!resources.HasTemplate(names::kEntryTemplate))
    resources.RegisterTemplate(std::string(names::kEntryTemplate), BuildLevelEntry);
  BaseObj& backdrop = Backdrop(popups, v.screen, v.backdrop);
  backdrop._img->color = Util::GetColor(v.backdropColour, 1);
  engine::GameObject& screen = backdrop.gameObject();
  LevelSelect& levelSelect = screen.AddComponent<LevelSelect>();
  levelSelect.exclusiveBoards = LoadExclusiveBoards(resources);
  levelSelect.rowHeight = static_cast<float>(LevelSelect::kRowSpacing);
  levelSelect.viewHeight = v.viewSize.y;
  ScrollView(screen, v.regularScroll, levelSelect.Scroller, levelSelect.ScrollerContents);
  ScrollView(screen, v.exclusiveScroll, levelSelect.ScrollerExclusive, levelSelect.ScrollerContentsExclusive);
  levelSelect.regularLevelBkgdActive = &Tab(screen, v.regular);
  levelSelect.exclusiveLevelBkgdActive = &Tab(screen, v.exclusive);
  SpriteButton(screen, v.back);
  screen.SetActive(false);
  screens.LevelSelectScreen = &screen;
  screens.levelSelect = &levelSelect;
}

void AddLevelSelectTexts(GameScreens& screens) {
  LevelSelect& levelSelect = *screens.levelSelect;
  levelSelect.txtRegular = &Caption(*levelSelect.regularLevelBkgdActive, kLevelSelect.regular);
  levelSelect.txtExclusive = &Caption(*levelSelect.exclusiveLevelBkgdActive, kLevelSelect.exclusive);
  levelSelect.ViewRegularLevels();
}
