#pragma once
// The level select: replays of the level sequence's boards and of the
// exclusive boards, each entry with its best score. The controller shows and
// hides its own overlay around Open and Close.
#include <vector>

#include "engine/scene/component.h"
#include "game/garage/list_scroll.h"

class BaseButton;
class BaseObj;
class Txt;

class LevelSelectEntry : public engine::Component {
 public:
  // Set by the "LevelEntry" template.
  BaseObj* levelImage = nullptr;
  BaseObj* HighScore = nullptr;
  Txt* HighScoreAmt = nullptr;
  Txt* levelNumber = nullptr;
  BaseButton* hit = nullptr;

  int rawIDLoc = 0;  // position in its tab
  int savedID = 0;   // board id
  bool isExclusive = false;

  void Setup(int rawID, int id, bool exclusive);
  void SetupRegular(int rawID, int id);
  void SetupExclusive(int rawID, int id);
  void Refresh();

 private:
  void ShowScore(int best, int id);
};

class LevelSelect : public engine::Component, public ListScroll {
 public:
  // Set in the scene.
  BaseObj* Scroller = nullptr;
  BaseObj* ScrollerContents = nullptr;
  BaseObj* ScrollerExclusive = nullptr;
  BaseObj* ScrollerContentsExclusive = nullptr;
  BaseObj* regularLevelBkgdActive = nullptr;
  BaseObj* exclusiveLevelBkgdActive = nullptr;
  Txt* txtRegular = nullptr;
  Txt* txtExclusive = nullptr;
  std::vector<int> exclusiveBoards;

  std::vector<LevelSelectEntry*> regularEntries;
  std::vector<LevelSelectEntry*> exclusiveEntries;
  bool levelsCreated = false;

  // Where both tabs' contents start, and return to at every close.
  static constexpr double kContentsTop = 5.5;
  // Two columns of entries, rows this far apart.
  static constexpr double kRowSpacing = 2;

  void Open();
  void BuildLevels();
  void BuildExclusive();
  void RefreshEntries();
  void ViewRegularLevels();
  void ViewExclusiveLevels();
  void Close();
  // Scrolls the tab shown as its drag would.
  void ScrollBy(float distance) override;

 private:
  void Build(const std::vector<int>& boards, BaseObj& contents, const char* type, bool exclusive,
             std::vector<LevelSelectEntry*>& entries);
};
