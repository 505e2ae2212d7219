// Languages in the running game: the first start follows the system
// language, the language commands switch and save, every fixed text fits its
// box in every language, and the language popup is pictured in each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/backend/backend.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/fonts.h"
#include "engine/render/text_raster.h"
#include "engine/scene/game_object.h"
#include "game/core/core.h"
#include "game/set_language.h"
#include "state/gv.h"
#include "game/scene/game_scene.h"
#include "ui/display/fonts.h"
#include "localization/languages.h"
#include "localization/localizer.h"
#include "persistence/data_manager.h"
#include "persistence/pd.h"
#include "platform/services/locale.h"
#include "support/game_launch.h"
#include "support/temp_folder.h"
#include "ui/util/util.h"

namespace {

// Starts the whole game scene on a data folder of its own and can do so several times in one test.
// The folder stays the same, so a later start finds what an earlier one saved.
class GameLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    // The engine goes first, while the record that pd is bound to still exists. That record is
    // part of the core, so pd is unbound next, and the system language override is dropped because
    // it too is static.
    engine_.reset();
    pd::Bind(nullptr);
    platform::locale::SetSystemLanguage(std::nullopt);
  }

  // Takes down any running game, then resets the globals and sets locale and data folder before
  // the scene loads, since the language is chosen during the start. References into the previous
  // game, its Core included, are dead after this call.
  Core& Start(const char* systemLocale, const std::filesystem::path& assets = engine::Resources::DefaultRoot()) {
    engine_.reset();
    gv::ResetForNewGame();
    pd::Bind(nullptr);
    platform::locale::SetSystemLanguage(systemLocale);
    DataManager::SetDataFolder(data_.path());
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{.assets = assets});
    engine_->scenes().Register(0, "Game", [](engine::Scene& scene) { BuildGameScene(scene); });
    engine_->scenes().LoadNow(0);
    engine_->Step({});
    EXPECT_NE(gv::core, nullptr);
    return *gv::core;
  }

  // Writes the save of a player who has been here before: with firstOpen false the next Start
  // counts as a later one. Call it before that Start.
  void SaveEarlier(const std::string& language) {
    SaveData record;
    record.firstOpen = false;
    record.activeLanguage = language;
    ASSERT_TRUE(testing_support::SaveEarlierRecord(data_.path(), record));
  }

  // Reads the language from the saved file, not from the running game's memory, by binding pd to a
  // local record for the load. The binding must go back to the core's record before the local one
  // ends. Needs a started game.
  std::string SavedLanguage() {
    SaveData record;
    pd::Bind(&record);
    DataManager::Load();
    pd::Bind(&gv::core->saveData);
    return record.activeLanguage;
  }

  // The path is taken from the screen's children downwards, with slashes between levels. It has to
  // exist and carry a text, as the result is dereferenced unchecked.
  static engine::Text& TextAt(engine::GameObject* screen, const char* path) {
    return *screen->Find(path)->GetComponent<engine::Text>();
  }

  // Relies on each button in the popup being named after its command. The command goes straight to
  // the core, without a tap.
  static void Click(Core& core, const std::string& type) {
    BaseButton& any = *core.languagePopup->gameObject().Find(type)->GetComponent<BaseButton>();
    core.ButtonClick(type, any);
  }

  // Declared before engine_, so the folder is destroyed after the engine.
  testing_support::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GameLanguage, FirstStartFollowsTheSystemLanguageAndSavesIt) {
  Core& core = Start("zh_TW.UTF-8");
  EXPECT_EQ(core.saveData.activeLanguage, "zh");
  EXPECT_EQ(SavedLanguage(), "zh");
  const engine::Text& title = TextAt(core.HelpPopup, "helpTitle");
  EXPECT_EQ(title.text, Localizer::GetString("howToPlay"));
  EXPECT_EQ(title.font, Fonts::ZH);

  // The data folder still holds the zh saved by the first start, yet this start is expected to go
  // by the system again. Portuguese is not among the languages, so it ends in English. core and
  // title belong to the game this call takes down.
  Core& portuguese = Start("pt_BR.UTF-8");
  EXPECT_EQ(portuguese.saveData.activeLanguage, "eng");
  EXPECT_EQ(TextAt(portuguese.HelpPopup, "helpTitle").text, "How to play");
}

TEST_F(GameLanguage, ALaterStartKeepsTheSavedLanguageAndAnUnknownOneIsEnglish) {
  SaveEarlier("ja");
  // The saved language wins over the German system. An unknown saved code below does not fall back
  // to the system's language but to English.
  EXPECT_EQ(Start("de_DE").saveData.activeLanguage, "ja");
  SaveEarlier("xx");
  Core& core = Start("de_DE");
  EXPECT_EQ(core.saveData.activeLanguage, "eng");
  EXPECT_EQ(TextAt(core.gameOver, "retryBtn/playTxt").font, Fonts::Base);
}

TEST_F(GameLanguage, ATableThatCannotBeReadKeepsTheLanguageShowing) {
  const testing_support::TempFolder assets;
  // A full copy of the assets, so that tables can be spoiled without touching the real ones.
  std::filesystem::copy(engine::Resources::DefaultRoot(), assets.path(), std::filesystem::copy_options::recursive);
  // Two ways to fail: the Korean table is missing, the Russian one breaks off inside an element.
  // Both are in place before the start.
  std::filesystem::remove(assets.path() / "strings" / "pz_ko_str.xml");
  { std::ofstream(assets.path() / "strings" / "pz_ru_str.xml") << "<strings><entry>"; }
  Core& core = Start("fr_FR", assets.path());
  const engine::Text& title = TextAt(core.HelpPopup, "helpTitle");
  // A copy, to compare with title, which is a reference and follows the text as it changes.
  const std::string french = title.text;
  for (const char* command : {"setLanguageKO", "setLanguageRU"}) {
    // A new capture for each command, so the first one's message can't pass for the second's.
    const engine::log::Capture log;
    Click(core, command);
    EXPECT_TRUE(log.Contains("string table")) << command;
    // A failed switch must leave nothing half done: record, file, text and font all stay French.
    EXPECT_EQ(core.saveData.activeLanguage, "fr") << command;
    EXPECT_EQ(SavedLanguage(), "fr") << command;
    EXPECT_EQ(title.text, french) << command;
    EXPECT_EQ(title.font, Fonts::Base) << command;
  }
}

TEST_F(GameLanguage, LanguageCommandsSwitchSaveAndKeepThePopupOpen) {
  Core& core = Start("en_US");
  engine::GameObject& popup = core.languagePopup->gameObject();
  EXPECT_FALSE(popup.activeSelf());
  core.ButtonClick("openLanguagePopup", *popup.Find("closeLanguage")->GetComponent<BaseButton>());
  EXPECT_TRUE(popup.activeSelf());
  const engine::Text& continueTxt = TextAt(core.ContinuePopup, "tapToContinue/continueTxt");
  for (const auto& language : localization::kLanguages) {
    const engine::log::Capture log;
    Click(core, std::string(language.buttonType));
    EXPECT_EQ(log.Count("haptic: selection"), 1) << language.code;
    EXPECT_EQ(core.saveData.activeLanguage, language.code);
    EXPECT_EQ(SavedLanguage(), language.code);
    EXPECT_TRUE(popup.activeSelf());
    // ButtonOf gives a pointer to a member of the popup, applied here to the open one; the current
    // language's button carries the highlight colour.
    EXPECT_EQ((core.languagePopup->*LanguagePopup::ButtonOf(language.code))->color, Util::GetColor("FFD5F4", 1));
    // Told from the font: a language with a font other than Base is set with line spacing 0, the
    // rest with -20.
    const bool cjk = language.font != Fonts::Base;
    EXPECT_EQ(continueTxt.lineSpacing, cjk ? 0 : -20) << language.code;
    EXPECT_EQ(continueTxt.font, language.font);
  }
  Click(core, "closeLanguage");
  EXPECT_FALSE(popup.activeSelf());
}

// Rasterised as the renderer does at the reference frame size, where one
// unit of a text's own rectangle is one pixel.
TEST_F(GameLanguage, EveryFixedTextFitsItsBoxInEveryLanguage) {
  Core& core = Start("en_US");
  engine::FontLibrary fonts(engine_->resources());
  // With no bound texts the loops below would pass without checking anything.
  ASSERT_FALSE(Localizer::TextReferences().empty());
  for (const auto& language : localization::kLanguages) {
    game::SetLanguage(std::string(language.code));
    // A switch that failed would leave the previous language showing, and its texts would be
    // measured again under the wrong name.
    ASSERT_EQ(core.saveData.activeLanguage, language.code);
    for (const TextReference& binding : Localizer::TextReferences()) {
      const engine::Text& text = *binding.reference;
      // Checked apart from the size, since a text can fit its box and still lack glyphs in its
      // font.
      EXPECT_TRUE(fonts.MissingGlyphs(text.text, text.font, text.bold).empty()) << language.code << " " << binding.key;
      const auto pixels = engine::RasterizeText(
          fonts, text.text, {text.font, text.fontSize, text.bold, text.lineSpacing, text.characterSpacing, 1});
      ASSERT_TRUE(pixels) << language.code << " " << binding.key;
      const engine::Vec2 box = text.gameObject().rectTransform()->sizeDelta;
      EXPECT_LE(pixels->w, box.x) << language.code << " " << binding.key << ": " << text.text;
      EXPECT_LE(pixels->h, box.y) << language.code << " " << binding.key << ": " << text.text;
    }
  }
}

// The pictures go to ZOOMTOWN_SCREENSHOTS when it is set, else a temporary folder.
TEST_F(GameLanguage, TheLanguagePopupIsPicturedInEveryLanguage) {
  const testing_support::TempFolder scratch;
  const char* wanted = std::getenv("ZOOMTOWN_SCREENSHOTS");
  const std::filesystem::path folder = wanted ? wanted : scratch.path();
  Core& core = Start("en_US");
  core.languagePopup->Open();
  const auto backend = engine::MakeHeadlessBackend(engine_->resources());
  for (const auto& language : localization::kLanguages) {
    game::SetLanguage(std::string(language.code));
    // No button command is sent here, so the popup is brought up to date directly before the frame
    // is stepped and drawn.
    core.languagePopup->SetLanguage();
    engine_->Step({});
    backend->Render(engine_->scene());
    const auto png = folder / ("language_popup_" + std::string(language.code) + ".png");
    ASSERT_TRUE(backend->SaveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
  }
}

}  // namespace
