#include "game/load_screen.h"

#include "engine/core/log.h"
#include "engine/engine.h"

void LoadScreen::AsynchronousLoad(int scene) {
  scene_ = scene;
  engine::log::Debug("INUM START!");
  step_ = Step::Announced;
}

void LoadScreen::Update() {
  switch (step_) {
    case Step::Announced:  // waits one frame
      step_ = Step::StartLoad;
      break;
    case Step::StartLoad:
      ao = engine().scenes().LoadAsync(scene_);
      ao->allowSceneActivation = false;
      step_ = Step::Waiting;
      break;
    case Step::Waiting:
      if (ao->isDone) {
        step_ = Step::Finished;
      } else if (ao->progress == 0.9f) {
        // The engine's value for a scene that is loaded and waits for activation.
        Invoke<&LoadScreen::LoadScene>(0.2);
        step_ = Step::Finished;
      }
      break;
    case Step::Idle:
    case Step::Finished:
      break;
  }
}

void LoadScreen::LoadScene() { ao->allowSceneActivation = true; }
