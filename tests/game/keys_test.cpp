// The desktop's keys on the screen on top: Escape closes or declines it,
// Enter and Space take its default, each by pressing that screen's own shown
// button, and nothing below the top screen is reached; the keys that scroll a
// list press nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/results/game_over.h"
#include "game/results/tolls_popup.h"
#include "game/run_fixture.h"
#include "game/settings/settings_screen.h"
#include "localization/language_popup.h"
#include "state/gv.h"
#include "ui/display/base_button.h"
#include "ui/display/button_controller.h"

namespace {

using engine::Key;
using testing_support::Shown;

// Takes the buttons' reports in the controller's place, so a press changes nothing.
class Heard : public ButtonController {
 public:
  // The two lists run in parallel: entry i of each belongs to the same press.
  std::vector<std::string> types;
  std::vector<const BaseButton*> buttons;
  void ButtonClick(const std::string& _type, BaseButton& _ref) override {
    types.push_back(_type);
    buttons.push_back(&_ref);
  }
};

struct KeyCase {
  const char* name;
  int level;
  // A plain function pointer, so the lambdas in the table must not capture anything; they get what
  // they need from core.
  void (*open)(Core& core);
  double settle;      // seconds stepped after opening
  const char* enter;  // the command Enter and Space lead to; "" none
  // The command Escape leads to, "" for none, which is expected where the screen can't be closed
  // or declined by key.
  const char* escape;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// Lets the table name this opening directly, since a member function would not convert to
// KeyCase::open.
void GameOver(Core& core) { core.ShowGameOver(); }

const KeyCase kKeys[] = {
    {"LanguagePopupOverTheGameOverScreen", 4,
     [](Core& core) {
       core.ShowGameOver();
       core.languagePopup->Open();
     },
     0, "closeLanguage", "closeLanguage"},
    {"RatePromptOverTheGameOverScreen", 4,
     [](Core& core) {
       core.ShowGameOver();
       core.AskRate();
     },
     0, "rate", "rateLater"},
    {"EnjoyingOnceItsButtonsAreIn", 4,
     [](Core& core) {
       // This case and the next open the same screen and differ only in the wait: after 1.1 s the
       // keys find its buttons, at once they find none.
       core.ShowGameOver();
       core.OpenEnjoying();
     },
     1.1, "enjoyingYes", "enjoyingNo"},
    {"EnjoyingBeforeItsButtonsAreInTakesTheKeysForNothing", 4,
     [](Core& core) {
       // The game over screen below would answer Enter with retry, so expecting "" shows that the
       // keys don't fall through to it.
       core.ShowGameOver();
       core.OpenEnjoying();
     },
     0, "", ""},
    {"TollsPopup", 1,
     [](Core& core) {
       core.ShowGameOver();
       core.PostRetry();
     },
     0, "tollsContinue", "tollsContinue"},
    {"GameOverScreenHasNothingToGoBackTo", 4, GameOver, 0, "retry", ""},
    {"GarageOverTheGameOverScreen", 4,
     [](Core& core) {
       // Enter has no default here, and it must not reach the retry button underneath either.
       core.ShowGameOver();
       core.OpenGarage("garageBtn", *core.gameOverRef->garageBtn);
     },
     0, "", "garageBack"},
    {"CollectWithAVideoOfferTakesTheCashAsItIs", 4,
     [](Core& core) {
       gv::cashCollectedThisLevel = 30;
       core.LevelCompleted();
     },
     0.5, "x1Collect", "x1Collect"},
    {"ContinueOfferRunsOutByItself", 4,
     [](Core& core) {
       gv::score = 10;
       gv::cashCollectedThisLevel = 30;
       core.GameEnd();
       core.ShowContinue();
     },
     0, "continue", ""},
    {"HelpPopupInPlay", 4, [](Core& core) { core.ToggleHelp(); }, 0, "closeHelp", "closeHelp"},
    {"SettingsInPlay", 4, [](Core& core) { core.settingsScreen->Open(); }, 0, "", "closeSettings"},
    {"DebugMenuOpenedFromTheSettings", 4,
     [](Core& core) {
       core.settingsScreen->Open();
       core.OpenDebugMenu("debugOpen", *core.settingsScreen->debugMenuBtn);
     },
     0, "", "debugClose"},
    {"PlayWithNothingOpen", 4, [](Core&) {}, 0, "", ""},
};

class KeysFixture : public testing_support::RunFixture {
 protected:
  // Hides the base class's Launch, hence the qualified call below.
  Core& Launch(int level) {
    SaveData record = testing_support::ReturningPlayer(level, 2);
    record.didEnjoy = 1;
    return RunFixture::Launch(record);
  }
  void TearDown() override {
    // Pressed puts the core back itself; this covers a test left in between, for instance by an
    // exception, so that the static pointer doesn't outlive heard_.
    if (ButtonController::registered == &heard_) ButtonController::registered = nullptr;
    RunFixture::TearDown();
  }
  // What the key pressed, or "" when it pressed nothing.
  std::string Pressed(Key key) {
    // The listener stands in for just the one step that carries the key. The core is registered
    // again afterwards, so commands outside this call act on the game as usual. Clearing the lists
    // first keeps an earlier press from counting for this key.
    ButtonController::registered = &heard_;
    heard_.types.clear();
    heard_.buttons.clear();
    engine_->Step({}, {key});
    ButtonController::registered = core_;
    if (heard_.types.empty()) return "";
    // Two reports would mean that one key pressed buttons on more than one screen, or one button
    // twice.
    EXPECT_EQ(heard_.types.size(), 1u);
    EXPECT_TRUE(heard_.buttons[0]->gameObject().activeInHierarchy()) << "pressed a hidden button";
    return heard_.types[0];
  }

  Heard heard_;
};

class KeyOnTop : public KeysFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyOnTop, PressesTheScreensOwnButton) {
  const KeyCase& c = GetParam();
  Core& core = Launch(c.level);
  // Runs with the core still registered, so the screens open for real before any key is listened
  // for.
  c.open(core);
  Seconds(c.settle);
  // The keys can be tried one after another on the same screen because the listener swallows each
  // press and nothing closes. Every call does step the game by one frame.
  EXPECT_EQ(Pressed(Key::Enter), c.enter);
  EXPECT_EQ(Pressed(Key::Space), c.enter);
  EXPECT_EQ(Pressed(Key::Escape), c.escape);
  for (const Key scrolling : {Key::Up, Key::Down, Key::PageUp, Key::PageDown, Key::Home, Key::End})
    EXPECT_EQ(Pressed(scrolling), "") << "a list key pressed a button";
}

INSTANTIATE_TEST_SUITE_P(Screens, KeyOnTop, ::testing::ValuesIn(kKeys),
                         [](const auto& test) { return std::string(test.param.name); });

class Keys : public KeysFixture {};

TEST_F(Keys, RunTheCommandsATapWould) {
  Core& core = Launch(4);
  core.ShowGameOver();
  core.AskRate();
  // No listener here: the press reaches the core. Escape declines the prompt and leaves the game
  // over screen, which then is on top and takes Enter as retry, so play goes on.
  engine_->Step({}, {Key::Escape});
  EXPECT_FALSE(Shown(core.RatePrompt));
  EXPECT_TRUE(Shown(core.gameOver));
  engine_->Step({}, {Key::Enter});
  EXPECT_FALSE(Shown(core.gameOver));
  EXPECT_FALSE(core.gameIsOver);
}

// The first shown screen of the table must be the one the player sees on top.
TEST_F(Keys, TheirScreensAreListedInTheOrderTheyAreDrawnTopFirst) {
  Core& core = Launch(4);
  const engine::GameObject* above = nullptr;
  const char* aboveName = "";
  for (const Core::KeyScreen& row : Core::kKeyScreens) {
    const engine::GameObject* screen = row.screen(core);
    ASSERT_NE(screen, nullptr) << row.name;
    // The first row has nothing above it to compare with. Comparing neighbours is enough for the
    // whole table, because the order carries over from row to row.
    if (above) {
      // Positions among children can only be compared when both screens have the same parent.
      ASSERT_EQ(screen->parent(), above->parent()) << row.name << " and " << aboveName;
      const auto& drawn = screen->parent()->children();
      const auto at = [&drawn](const engine::GameObject* object) {
        return std::find(drawn.begin(), drawn.end(), object) - drawn.begin();
      };
      // Children are drawn in list order, later ones over earlier ones, so the row listed first
      // needs the higher index: with the upper screen at 9 and the next at 4 the check holds.
      EXPECT_GT(at(above), at(screen)) << aboveName << " is drawn under " << row.name;
    }
    above = screen;
    aboveName = row.name;
  }
}

}  // namespace
