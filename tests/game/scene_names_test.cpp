// Every name the controller looks up resolves in the game scene as its
// builders make it: the fixed texts it binds, the names each screen exports
// and the screen fields it reaches. A builder that renames an object fails here
// instead of leaving a screen silently unfilled.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <span>
#include <string_view>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "game/core/core.h"
#include "game/scene/complete_popup_screen.h"
#include "game/scene/continue_screen.h"
#include "game/scene/debug_menu_screen.h"
#include "game/scene/enjoying_screen.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/garage_screen.h"
#include "game/scene/gdpr_screen.h"
#include "game/scene/game_scene.h"
#include "game/scene/game_screens.h"
#include "game/scene/help_screen.h"
#include "game/scene/language_popup_screen.h"
#include "game/scene/level_select_screen.h"
#include "game/scene/overlay_screen.h"
#include "game/scene/rate_prompt_screen.h"
#include "game/scene/settings_popup_screen.h"
#include "game/scene/tolls_popup_screen.h"
#include "game/scene/tutorial_screen.h"
#include "localization/language_popup.h"
#include "persistence/pd.h"
#include "support/started_game.h"

namespace {

// The names a screen's header exports, looked up under that screen.
struct ScreenNames {
  // Serves the failure messages; the lookup itself goes through the function below.
  const char* screen;
  // The table is built before a game exists, so a row holds a way to fetch the screen from a
  // running game, not the screen itself. A lambda converts to this plain pointer as long as it
  // captures nothing.
  engine::GameObject* (*of)(const GameScreens& screens);
  // A view of the array in the screen's header, not a copy, so names added to that array are
  // checked here without touching the table.
  std::span<const std::string_view> names;
};

// Nothing at compile time ties this table to the headers: a new screen with exported names is
// checked once it gets a row here. The tutorial takes three rows because its header exports a
// separate list for each stage.
const ScreenNames kScreenNames[] = {
    {"MaxOverlay", [](const GameScreens& s) { return s.MaxOverlay; }, overlay_screen::kLookedUp},
    {"HelpPopup", [](const GameScreens& s) { return s.HelpPopup; }, help_screen::kLookedUp},
    {"ContinuePopup", [](const GameScreens& s) { return s.ContinuePopup; }, continue_screen::kLookedUp},
    {"gameOver", [](const GameScreens& s) { return s.gameOver; }, game_over_screen::kLookedUp},
    {"CompleteScreen", [](const GameScreens& s) { return s.CompleteScreen; }, complete_popup_screen::kLookedUp},
    {"TollsScreen", [](const GameScreens& s) { return s.TollsScreen; }, tolls_popup_screen::kLookedUp},
    {"EnjoyingPopup", [](const GameScreens& s) { return s.EnjoyingPopup; }, enjoying_screen::kLookedUp},
    {"RatePrompt", [](const GameScreens& s) { return s.RatePrompt; }, rate_prompt_screen::kLookedUp},
    {"LevelSelectScreen", [](const GameScreens& s) { return s.LevelSelectScreen; },
     level_select_screen::kLookedUp},
    {"GarageScreen", [](const GameScreens& s) { return s.GarageScreen; }, garage_screen::kLookedUp},
    {"tutorial0", [](const GameScreens& s) { return s.tutorial0; }, tutorial_screen::kLookedUpInStage0},
    {"tutorial1", [](const GameScreens& s) { return s.tutorial1; }, tutorial_screen::kLookedUpInStage1},
    {"tutorial2", [](const GameScreens& s) { return s.tutorial2; }, tutorial_screen::kLookedUpInStage2},
    {"SettingsPopup", [](const GameScreens& s) { return s.SettingsPopup; }, settings_popup_screen::kLookedUp},
    {"DebugPopup", [](const GameScreens& s) { return s.DebugPopup; }, debug_menu_screen::kLookedUp},
    {"GDPRScreen", [](const GameScreens& s) { return s.GDPRScreen; }, gdpr_screen::kLookedUp},
};

// The member pointer is a template argument, so each field gets its own function while the
// functions share one signature. That lets fields of different pointer types sit in one table:
// Read<&GameScreens::gameOver> returns the value of screens.gameOver as a const void*. A member
// that is not an object pointer would not convert and would fail to compile.
template <auto field>
const void* Read(const GameScreens& screens) {
  return screens.*field;
}

// Pairs a name for the failure message with a reader that gives the stored pointer itself, which
// is null for a field the builders did not set.
struct Field {
  const char* name;
  const void* (*read)(const GameScreens& screens);
};

// The size check below compares counts, 38 rows against the 38 pointers in the struct, so list
// each field exactly once. A new field in GameScreens needs its row here in the same change.
constexpr Field kFields[] = {
    {"MaxOverlay", Read<&GameScreens::MaxOverlay>},
    {"HelpPopup", Read<&GameScreens::HelpPopup>},
    {"ContinuePopup", Read<&GameScreens::ContinuePopup>},
    {"gameOver", Read<&GameScreens::gameOver>},
    {"gameOverRef", Read<&GameScreens::gameOverRef>},
    {"completePopup", Read<&GameScreens::completePopup>},
    {"levelOneComplete", Read<&GameScreens::levelOneComplete>},
    {"tollsPopup", Read<&GameScreens::tollsPopup>},
    {"CompleteScreen", Read<&GameScreens::CompleteScreen>},
    {"TollsScreen", Read<&GameScreens::TollsScreen>},
    {"EnjoyingPopup", Read<&GameScreens::EnjoyingPopup>},
    {"EnjoyingYes", Read<&GameScreens::EnjoyingYes>},
    {"EnjoyingNo", Read<&GameScreens::EnjoyingNo>},
    {"RatePrompt", Read<&GameScreens::RatePrompt>},
    {"LoadCover", Read<&GameScreens::LoadCover>},
    {"tutorial0", Read<&GameScreens::tutorial0>},
    {"tutorial1", Read<&GameScreens::tutorial1>},
    {"tutorial2", Read<&GameScreens::tutorial2>},
    {"handPointer", Read<&GameScreens::handPointer>},
    {"tutorialExcellent", Read<&GameScreens::tutorialExcellent>},
    {"tutorialExcellentShadow", Read<&GameScreens::tutorialExcellentShadow>},
    {"HelpBtn", Read<&GameScreens::HelpBtn>},
    {"BlackFader", Read<&GameScreens::BlackFader>},
    {"BlackOver", Read<&GameScreens::BlackOver>},
    {"languagePopup", Read<&GameScreens::languagePopup>},
    {"LevelSelectScreen", Read<&GameScreens::LevelSelectScreen>},
    {"levelSelect", Read<&GameScreens::levelSelect>},
    {"GarageScreen", Read<&GameScreens::GarageScreen>},
    {"garageObj", Read<&GameScreens::garageObj>},
    {"SettingsPopup", Read<&GameScreens::SettingsPopup>},
    {"settingsScreen", Read<&GameScreens::settingsScreen>},
    {"DebugPopup", Read<&GameScreens::DebugPopup>},
    {"debugger", Read<&GameScreens::debugger>},
    {"PopperSound", Read<&GameScreens::PopperSound>},
    {"mainMusic", Read<&GameScreens::mainMusic>},
    {"debugTxt", Read<&GameScreens::debugTxt>},
    {"GDPRScreen", Read<&GameScreens::GDPRScreen>},
    {"gdprManager", Read<&GameScreens::gdprManager>},
};
// GameScreens holds pointers only, so a field missing above fails to compile.
static_assert(sizeof(GameScreens) == std::size(kFields) * sizeof(void*));

using SceneNames = testing_support::StartedGame;

TEST_F(SceneNames, EveryFixedTextFindsATextUnderItsScreen) {
  // An empty table would skip the loop and pass without checking a thing.
  ASSERT_FALSE(Core::kFixedTexts.empty());
  for (const Core::FixedText& fixed : Core::kFixedTexts) {
    // The row names its screen by a pointer to member, which is applied here to the running
    // controller.
    const engine::GameObject* screen = core_->*fixed.screen;
    // Reported without ending the test, so one run lists the broken rows together; the continue
    // keeps Find from being called through a null screen.
    if (!screen) {
      ADD_FAILURE() << "no screen for the key " << fixed.key;
      continue;
    }
    // The path is relative to the row's screen, so equal paths on two screens are told apart.
    const engine::GameObject* object = screen->Find(fixed.path);
    // Fails both for a missing object and for one that carries no Text component; the first half
    // of the condition guards the second against null.
    EXPECT_TRUE(object && object->GetComponent<engine::Text>())
        << "no text " << screen->name() << "/" << fixed.path << " for the key " << fixed.key;
  }
}

TEST_F(SceneNames, EveryExportedNameFindsItsObject) {
  for (const ScreenNames& screenNames : kScreenNames) {
    // The controller is handed over as a GameScreens, so the rows read the same fields the game
    // itself uses.
    const engine::GameObject* screen = screenNames.of(*core_);
    if (!screen) {
      ADD_FAILURE() << "no screen " << screenNames.screen;
      continue;
    }
    // Searching under the screen and not the whole scene matters: an object of the same name on
    // another screen must not satisfy the lookup.
    for (const std::string_view name : screenNames.names)
      EXPECT_NE(screen->Find(name), nullptr) << "nothing at " << screenNames.screen << "/" << name;
  }
  // These names belong to no single screen, so they are looked up from the scene. The loop above
  // records failures without returning, so the roots are checked even when a screen is broken.
  for (const std::string_view root : game_scene::kLookedUp)
    EXPECT_NE(engine_->scene().Find(root), nullptr) << "no root " << root;
}

TEST_F(SceneNames, EveryScreenFieldIsSet) {
  // This reaches fields the name tables leave out, such as gameOverRef, PopperSound and mainMusic.
  for (const Field& field : kFields) EXPECT_NE(field.read(*core_), nullptr) << field.name;
}

}  // namespace
