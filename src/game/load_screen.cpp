/*
 * Loads a scene in the background and holds it back while its pictures are read ahead in small
 * shares. Update moves one step a frame from the announcement to the load, and LoadScene lets the
 * scene in after a short delay.
 */
#include "game/load_screen.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/resources/sprite_size.h"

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
        if (pictures && engine::SpritesAreDrawn(engine().resources()))
          toRead_ = pictures(engine().resources());
        Invoke<&LoadScreen::LoadScene>(0.2);
        step_ = Step::Finished;
      }
      break;
    // Rounded up so that no remainder is left over: if kReadingFrames were 10, 25 pictures would
    // go 3 a frame.
    case Step::Finished: ReadPictures((toRead_.size() + kReadingFrames - 1) / kReadingFrames); break;
    case Step::Idle: break;
  }
}

void LoadScreen::LoadScene() {
  // Reads what the shares per frame have not reached yet, before the scene may activate.
  ReadPictures(toRead_.size());
  ao->allowSceneActivation = true;
}

void LoadScreen::ReadPictures(std::size_t count) {
  count = std::min(count, toRead_.size() - read_);
  engine::ReadSpritesAhead(engine().resources(), std::span(toRead_).subspan(read_, count));
  read_ += count;
}
