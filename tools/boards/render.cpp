/*
 * Builds a scene with a camera and one board and draws it once without a window; the boards must
 * be registered before the template can be instantiated by its name.
 */
#include "render.h"

#include <iostream>

#include "engine/backend/backend.h"
#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "traffic/board_file/board_loader.h"

bool RenderBoard(int boardID, const std::filesystem::path& png) {
  engine::Engine engine({});
  RegisterBoards(engine.resources());
  engine::Scene& scene = engine.ReplaceScene("boards");
  scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
  engine.resources().Instantiate("board_" + std::to_string(boardID), scene);
  auto backend = engine::MakeHeadlessBackend(engine.resources());
  backend->Render(scene);
  return backend->SaveScreenshot(png);
}
