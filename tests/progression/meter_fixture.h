#pragma once
// The star meter as the game scene builds it, with a listener that records
// what it hears and answers what it is asked, board 1 on screen and a player
// record on level index 3 (goal 20).
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "state/gv.h"
#include "game/scene/star_meter_screen.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace meter_test {

inline constexpr int kLevel = 3;
inline constexpr int kGoal = 20;  // the table's entry for level index 3

struct RecordingListener : MeterListener {
  int goalsReached = 0;
  bool runIsOver = false;
  bool gameOverShown = false;

  void GoalReached() override { ++goalsReached; }
  bool RunIsOver() const override { return runIsOver; }
  bool GameOverShown() const override { return gameOverShown; }
};

class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gv::ResetForNewGame();
    record.activeLevel = kLevel;
    pd::Bind(&record);
    gv::activeBoardID = 1;
    engine::GameObject& canvas = scene.CreateObject("StarMeter");
    canvas.AddComponent<engine::Canvas>();
    canvas.transform().AddRect().SetSize(engine::kReferenceSize);
    meter = &BuildStarMeter(canvas);
    meter->listener = &listener;
  }
  void TearDown() override {
    gv::ResetForNewGame();
    pd::Bind(nullptr);
  }

  void RunFor(double seconds) {
    const double end = engine.clock().time + seconds;
    while (engine.clock().time < end - 1e-9) engine.Step({});
  }

  // Score and cash as the crossings left them, then the refresh a crossing calls.
  void Score(int score, int cash = 0) {
    gv::score = score;
    gv::cashCollectedThisLevel = cash;
    meter->UpdateMeter();
  }

  float Fill() const { return meter->fill->transform().localScale.x; }
  static engine::Color TextColour(const Txt& text) { return text.txt->color; }
  static float TextScale(Txt& text) { return text.gameObject().transform().localScale.x; }

  SaveData record;
  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();
  RecordingListener listener;
  MeterManager* meter = nullptr;
};

}  // namespace meter_test
