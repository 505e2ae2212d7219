/*
 * Builds and shows two tabs of board entries, each with a number, a picture and a best score. The
 * first Open creates the entries through Build, and later ones only refresh them from the save.
 * Scores are looked up by an entry's position in its tab, while the board id picks the picture and
 * goes to the button. Close puts scrolling and tab choice back to their starting state, which the
 * next Open relies on.
 */
#include "game/levelselect/level_select.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"
#include "game/scene/level_select_screen.h"
#include "persistence/pd.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

constexpr int kNoScore = -1;
constexpr const char* kExclusiveNumberColour = "D077AB";

// Two columns, rows 2 apart, from the top of the tab's contents.
constexpr double kColumnX = 1;
constexpr double kFirstRowY = 3.5;
constexpr float kContentsWidth = 4;

struct TabColours {
  const char* face;
  const char* caption;
};
constexpr TabColours kShownTab{"116067", "54D6AA"};
constexpr TabColours kHiddenTab{"0A484D", "3A7963"};

void Tint(BaseObj& face, Txt& caption, const TabColours& colours) {
  face._img->color = Util::GetColor(colours.face, 1);
  caption.txt->color = Util::GetColor(colours.caption, 1);
}

// The score lists are sized only while empty, so a board list that has grown since can reach past
// their end; such a position counts as having no score.
int BestAt(const std::vector<std::int32_t>& scores, int rawID) {
  const auto at = static_cast<std::size_t>(rawID);
  return at < scores.size() ? scores[at] : kNoScore;
}

}  // namespace

void LevelSelectEntry::Setup(int rawID, int id, bool exclusive) {
  isExclusive = exclusive;
  rawIDLoc = rawID;
  savedID = id;
  // Positions count from 0 and the numbers shown from 1, so the first entry reads "1".
  levelNumber->text(std::to_string(rawID + 1));
  if (exclusive) SetupExclusive(rawID, id);
  else SetupRegular(rawID, id);
}

void LevelSelectEntry::SetupRegular(int rawID, int id) {
  ShowScore(BestAt(pd::saveData().levelHighScores, rawID), id);
}

void LevelSelectEntry::SetupExclusive(int rawID, int id) {
  ShowScore(BestAt(pd::saveData().exclusiveHighScores, rawID), id);
  levelNumber->txt->color = Util::GetColor(kExclusiveNumberColour, 1);
}

// Uses what Setup stored, so the tab and board stay the same while the score is read from the save
// again.
void LevelSelectEntry::Refresh() {
  if (isExclusive) SetupExclusive(rawIDLoc, savedID);
  else SetupRegular(rawIDLoc, savedID);
}

void LevelSelectEntry::ShowScore(int best, int id) {
  // A best of 0 is a real score and is shown; only -1 hides it, and the amount then keeps its old
  // text.
  HighScore->active(best != kNoScore);
  if (best != kNoScore) HighScoreAmt->text(std::to_string(best));
  level_select_screen::ShowEntryPicture(*levelImage, engine().resources(), id);
}

void LevelSelect::Open() {
  SaveData& save = pd::saveData();
  // Only the regular list is tested, and both are sized together. Each place starts at -1, which
  // keeps a board without a score apart from one with a best of 0.
  if (save.levelHighScores.empty()) {
    save.levelHighScores.assign(gv::boards.size(), kNoScore);
    save.exclusiveHighScores.assign(exclusiveBoards.size(), kNoScore);
  }
  // Build appends to the entry lists, so running it at each opening would add a second set of
  // entries.
  if (levelsCreated) {
    RefreshEntries();
  } else {
    levelsCreated = true;
    BuildLevels();
    BuildExclusive();
  }
  gameObject().SetActive(true);
}

void LevelSelect::BuildLevels() { Build(gv::boards, *ScrollerContents, "levelEntry", false, regularEntries); }

void LevelSelect::BuildExclusive() {
  Build(exclusiveBoards, *ScrollerContentsExclusive, "levelEntryExclusive", true, exclusiveEntries);
}

void LevelSelect::Build(const std::vector<int>& boards, BaseObj& contents, const char* type, bool exclusive,
                        std::vector<LevelSelectEntry*>& entries) {
  for (std::size_t r = 0; r < boards.size(); ++r) {
    engine::GameObject& copy = engine().resources().Instantiate(level_select_screen::kEntryTemplate,
                                                                gameObject().scene(), &contents.gameObject());
    LevelSelectEntry& entry = *copy.GetComponent<LevelSelectEntry>();
    BaseObj& place = *copy.GetComponent<BaseObj>();
    place.x(r % 2 == 0 ? -kColumnX : kColumnX);
    // Integer division gives the row: r = 5 is odd, so it goes right to x = 1, in row 2 at y = 3.5
    // - 2 * 2 = -0.5.
    place.y(kFirstRowY - kRowSpacing * static_cast<double>(r / 2));
    entry.hit->myType = type;
    entry.hit->myID = boards[r];
    // This position selects the saved score, so reordering a board list would show scores under
    // other boards.
    const int rawID = static_cast<int>(r);
    entry.Setup(rawID, boards[r], exclusive);
    // The lists hold plain pointers, so the copies must live as long as RefreshEntries may walk
    // them.
    entries.push_back(&entry);
  }
  // Tall enough to scroll down to the last row.
  const std::size_t rows = (boards.size() + 1) / 2;
  // The row count is rounded up, so a last row with one entry gets its full height: 5 boards make
  // 3 rows and a height of 6.
  contents.trans()->SetSize({kContentsWidth, static_cast<float>(kRowSpacing * static_cast<double>(rows))});
}

void LevelSelect::RefreshEntries() {
  for (LevelSelectEntry* entry : regularEntries) entry->Refresh();
  for (LevelSelectEntry* entry : exclusiveEntries) entry->Refresh();
}

void LevelSelect::ViewRegularLevels() {
  Tint(*regularLevelBkgdActive, *txtRegular, kShownTab);
  Tint(*exclusiveLevelBkgdActive, *txtExclusive, kHiddenTab);
  Scroller->active(true);
  ScrollerExclusive->active(false);
}

void LevelSelect::ViewExclusiveLevels() {
  Tint(*regularLevelBkgdActive, *txtRegular, kHiddenTab);
  Tint(*exclusiveLevelBkgdActive, *txtExclusive, kShownTab);
  Scroller->active(false);
  ScrollerExclusive->active(true);
}

void LevelSelect::ScrollBy(float distance) {
  // The active state of the regular scroller tells which tab is shown, so the two View methods
  // must keep exactly one of them active.
  BaseObj& shown = Scroller->active() ? *Scroller : *ScrollerExclusive;
  shown.gameObject().GetComponent<engine::ScrollView>()->ScrollBy({0, distance});
}

void LevelSelect::Close() {
  // Scrolled back first, so the next drag starts from the top and not from where this one left off.
  for (BaseObj* view : {Scroller, ScrollerExclusive})
    view->gameObject().GetComponent<engine::ScrollView>()->ScrollBy({0, -kBeyondAnyList});
  for (BaseObj* contents : {ScrollerContents, ScrollerContentsExclusive}) {
    contents->y(kContentsTop);
    contents->z(0);
  }
  // Open does not choose a tab itself, so this makes the next visit start on the regular one.
  ViewRegularLevels();
  gv::levelSelectActive = -1;
  gameObject().SetActive(false);
}
