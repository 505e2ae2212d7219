#pragma once
// An engine whose assets are a temporary folder of small string tables, and
// a screen canvas for the texts they fill.
#include <fstream>
#include <string>

#include "engine/scene/graphic.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "support/temp_folder.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/canvas.h"

namespace testing_support {

class LocalizerFixture : public ::testing::Test {
 protected:
  void SetUp() override { pd::saveData().activeLanguage = "eng"; }

  void WriteTable(const std::string& code, const std::string& xml) {
    std::ofstream(assets_.path() / ("pz_" + code + "_str.xml")) << xml;
  }
  static std::string Entry(const std::string& key, const std::string& value) {
    return "<entry><key>" + key + "</key><value>" + value + "</value></entry>";
  }
  // A text as a screen has it before any binding.
  engine::Text& NewText(float charSpacing = 0, float lineSpacing = 0) {
    engine::Text& text = *Util::MakeText(&canvas(), "", 24, Util::GetColor("FFFFFF", 1), Util::kAlignCentre).txt;
    text.characterSpacing = charSpacing;
    text.lineSpacing = lineSpacing;
    return text;
  }
  // The language as game::SetLanguage leaves it: record first, then the texts.
  void Switch(const std::string& code) {
    ASSERT_TRUE(Localizer::ParseXML(code));
    pd::saveData().activeLanguage = code;
    Localizer::UpdateReferences();
  }
  engine::Engine& engine() {
    if (!engine_) engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{.assets = assets_.path()});
    return *engine_;
  }
  engine::GameObject& canvas() {
    if (!canvas_) {
      canvas_ = &engine().scene().CreateObject("canvas");
      canvas_->AddComponent<engine::Canvas>();
      canvas_->transform().AddRect().sizeDelta = engine::kReferenceSize;
    }
    return *canvas_;
  }

  TempFolder assets_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace testing_support
