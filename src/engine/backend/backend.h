#pragma once
// Where frames go and input comes from: an SDL window, or nothing at all
// (headless: same game loop, no window, no audio device). The game loop asks
// the backend for the frame's events, steps the engine, renders, paces.
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/keys.h"
#include "engine/input/pointer.h"

namespace engine {

class Resources;
class Scene;

// What happened to the window since the last Poll.
struct WindowEvents {
  bool quit = false;            // the window was closed
  std::optional<bool> focus;    // gained (true) or lost (false) the input focus, last one wins
  std::optional<bool> paused;   // minimised (true) or restored (false), last one wins
  std::vector<PointerEvent> pointer;  // presses, releases and drags in order, in frame units
  std::vector<Key> keys;              // presses in order
  std::vector<float> wheel;           // turns in order, in notches, positive away from the player
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Adds what happened since the last call: pointer events, keys and wheel turns are appended,
  // the other fields are set only by what happened.
  virtual void Poll(WindowEvents& out) = 0;
  // Draws the scene as it is now and shows it (headless: keeps it in memory).
  virtual void Render(const Scene& scene) = 0;
  // Writes the frame of the last Render as a PNG; false (and a log line)
  // when nothing was rendered yet or the file cannot be written.
  virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
  // Sleeps until 1 / targetFrameRate seconds after the previous Pace; after a
  // frame that ran late it does not try to catch up.
  virtual void Pace(int targetFrameRate) = 0;
  virtual bool headless() const = 0;
};

struct WindowOptions {
  int width = 540, height = 960;  // window points
  bool fullscreen = false;        // desktop fullscreen; F11 toggles it at any time
  // SDL's software renderer even where an accelerated one exists (also when
  // the environment sets SDL_RENDER_DRIVER=software).
  bool software = false;
};

// Why no window can be opened: no display, or no usable video driver.
class NoDisplay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Empty when a window can be opened; otherwise one line saying why not.
std::string DisplayProblem();

// Throws NoDisplay.
std::unique_ptr<Backend> MakeWindowBackend(const Resources& resources, const WindowOptions& options = {});
// Touches no video or audio driver; draws into a 540 × 960 surface in memory,
// made the first time Render is called. Poll reports nothing; Pace returns at once.
std::unique_ptr<Backend> MakeHeadlessBackend(const Resources& resources);

}  // namespace engine
