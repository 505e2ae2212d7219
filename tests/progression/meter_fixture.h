#pragma once
// The star meter as the game scene builds it, on a controller whose start-up
// stays out of the way, a board on screen, a dispatcher with a pending send
// and a player record on level index 3 (goal 20).
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "game/core/core.h"
#include "game/gv.h"
#include "game/scene/star_meter_screen.h"
#include "persistence/pd.h"
#include "progression/meter_manager.h"
#include "traffic/board_base.h"
#include "traffic/car_manager.h"
#include "ui/display/base_obj.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace meter_test {

inline constexpr int kLevel = 3;
inline constexpr int kGoal = 20;  // the table's entry for level index 3

class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gv::ResetForNewGame();
    record.activeLevel = kLevel;
    pd::Bind(&record);
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    core = &camera.AddComponent<Core>();
    core->enabled = false;
    gv::core = core;
    core->gameOver = &scene.CreateObject("GameOver");
    core->gameOver->SetActive(false);
    engine::GameObject& gameBoard = scene.CreateObject("GameBoard");
    core->carManager = &gameBoard.AddComponent<CarManager>();
    core->carManager->enabled = false;
    core->carManager->Invoke<&CarManager::SendCar>(60);
    board = &gameBoard.AddComponent<BoardBase>();
    board->boardID = 1;
    core->activeBoard = board;
    engine::GameObject& canvas = scene.CreateObject("StarMeter");
    canvas.AddComponent<engine::Canvas>();
    canvas.transform().AddRect().SetSize(engine::kReferenceSize);
    meter = &BuildStarMeter(canvas);
    core->meterManager = meter;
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
  Core* core = nullptr;
  BoardBase* board = nullptr;
  MeterManager* meter = nullptr;
};

}  // namespace meter_test
