// Resources by name: files known by their stem, templates instantiated by
// name, sprite sizes read from the files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/sprite_size.h"

namespace {

namespace fs = std::filesystem;

// Runs the name lookup against a small folder tree that the fixture writes to disk before a test
// body starts and deletes afterwards. A test then builds engine::Resources over that root, so any
// extra file must be written before that construction. The template test reaches Resources through
// a whole Engine, because instances need a scene to live in. The sprite size test stands apart
// from the fixture and reads the default assets.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    fs::create_directories(root / "boards");
    fs::create_directories(root / "strings");
    Write(root / "boards" / "board_3.tmj", "{\"width\": 9}");
    Write(root / "strings" / "pz_eng_str.xml", "<root/>");
    Write(root / "strings" / "twice.txt", "first");
  }
  ~ResourcesTest() override { fs::remove_all(root); }
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // Resources reads the folder.
  static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  // The process id keeps test processes running side by side out of one another's files. Tests in
  // one process share the path and rely on the destructor having emptied it.
  const fs::path root = fs::temp_directory_path() / ("zt_resources_" + std::to_string(::getpid()));
};

TEST_F(ResourcesTest, FilesAreKnownByTheirNameWithoutExtension) {
  engine::Resources resources(root);
  EXPECT_TRUE(resources.Has("board_3"));
  EXPECT_FALSE(resources.Has("board_3.tmj"));
  EXPECT_FALSE(resources.Has("boards"));
  EXPECT_EQ(resources.Path("pz_eng_str"), root / "strings" / "pz_eng_str.xml");
  EXPECT_EQ(resources.ReadText("board_3"), "{\"width\": 9}");
}

TEST_F(ResourcesTest, AMissingResourceIsAnErrorThatNamesIt) {
  engine::Resources resources(root);
  try {
    resources.Path("board_99");
    FAIL() << "no error";
  } catch (const engine::MissingResource& error) {
    EXPECT_NE(std::string(error.what()).find("board_99"), std::string::npos);
  }
  EXPECT_THROW(resources.ReadText("nothing"), engine::MissingResource);
}

TEST_F(ResourcesTest, TwoFilesOfOneNameAreReported) {
  // The fixture already wrote strings/twice.txt, so this file clashes by stem although its folder
  // and extension differ.
  Write(root / "boards" / "twice.json", "second");
  // Must exist before the Resources: the clash is logged while that is constructed, ahead of any
  // lookup.
  engine::log::Capture capture;
  engine::Resources resources(root);
  EXPECT_EQ(capture.Count("\"twice\""), 1);
  EXPECT_TRUE(resources.Has("twice"));
}

TEST_F(ResourcesTest, TemplatesAreInstantiatedByName) {
  engine::Engine engine{engine::Engine::Options{.assets = root}};
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate("CarSender", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& car = scene.CreateObject("CarSender", parent);
    scene.CreateObject("body", &car);
    return car;
  });
  EXPECT_TRUE(resources.HasTemplate("CarSender"));
  engine::GameObject& pool = engine.scene().CreateObject("pool");
  engine::GameObject& first = resources.Instantiate("CarSender", engine.scene(), &pool);
  engine::GameObject& second = resources.Instantiate("CarSender", engine.scene(), &pool);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(pool.children().size(), 2u);
  // Both instances have the same name, so the path shows that a "body" exists under one of them.
  EXPECT_NE(engine.scene().Find("pool/CarSender/body"), nullptr);
  EXPECT_THROW(resources.Instantiate("garageEntry", engine.scene()), engine::MissingResource);
}

TEST_F(ResourcesTest, EnvironmentOverridesTheAssetsFolder) {
  const char* before = std::getenv("ZOOMTOWN_ASSETS");
  // Copied because the setenv below may invalidate the pointer; afterwards `before` serves just as
  // a flag for whether the variable was set.
  const std::string saved = before ? before : "";
  ::setenv("ZOOMTOWN_ASSETS", root.c_str(), 1);
  EXPECT_EQ(engine::Resources::DefaultRoot(), root);
  ::unsetenv("ZOOMTOWN_ASSETS");
  // From the build tree: the source tree's assets, which hold the UI sprites.
  EXPECT_TRUE(engine::Resources(engine::Resources::DefaultRoot()).Has("buttonBkgd"));
  if (before) ::setenv("ZOOMTOWN_ASSETS", saved.c_str(), 1);
}

TEST(SpriteSizeTest, ReadsThePixelSizeOfTheFile) {
  engine::Resources resources(engine::Resources::DefaultRoot());
  struct Case {
    const char* name;
    engine::Vec2 pixels;
  };
  for (const Case c : {Case{"backBtn", {160, 160}}, Case{"buttonBkgd", {400, 160}}, Case{"boss_7_0", {200, 120}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::SpritePixelSize(resources, c.name), c.pixels);
    // Asked twice so that a size from the cache is held to the same value as the first read.
    EXPECT_EQ(engine::SpritePixelSize(resources, c.name), c.pixels);  // again, from the cache
  }
  EXPECT_THROW(engine::SpritePixelSize(resources, "no_such_sprite"), engine::MissingResource);
}

}  // namespace
