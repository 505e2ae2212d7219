/*
 * Opens an SDL window, draws each frame into a texture and presents a copy of it, and turns SDL
 * events into the game's own. Construction starts video, then makes the window, the SDL renderer
 * and the engine's renderer, falling back from accelerated to software drawing. Poll hands each
 * queued event to Handle, which converts positions to frame units. Render leaves its frame in the
 * texture for SaveScreenshot, and Pace carries a deadline from call to call.
 */
#include <SDL.h>

#include <chrono>
#include <cstring>
#include <string>
#include <memory>
#include <optional>
#include <thread>

#include "engine/backend/backend.h"
#include "engine/core/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Empty when SDL's video subsystem started (the caller then owes a quit).
std::string StartVideo() {
  // Asked for by name, any driver will do, even one that draws nowhere.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
#ifndef __EMSCRIPTEN__  // a page always has its canvas
  if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
  const std::string driver = SDL_GetCurrentVideoDriver();
  std::string problem;
  // The hint can list several drivers, so the name is searched for inside it: "x11,dummy" accepts
  // dummy.
  if ((driver == "offscreen" || driver == "dummy") && !(asked && std::strstr(asked, driver.c_str())))
    problem = "no display: SDL could only fall back to its " + driver + " driver";
  else if (SDL_GetNumVideoDisplays() <= 0)
    problem = "no display: the " + driver + " video driver reports none";
  // Video did start here, so it must be stopped again: callers owe a quit only after an empty
  // result.
  if (!problem.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return problem;
}

// The keys the game answers; a phone's back key is the desktop's Escape.
std::optional<Key> GameKey(SDL_Keycode symbol) {
  switch (symbol) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
  }
}

// Held, these scroll on; the others would repeat a command.
bool Repeats(Key key) { return key != Key::Escape && key != Key::Enter && key != Key::Space; }

// Ties the video subsystem to a lifetime. Being a member, it is also released when a later step of
// WindowBackend's constructor throws. If its own constructor throws, the destructor does not run,
// which fits StartVideo leaving nothing to quit on failure. A copy would quit twice, so copying is
// barred.
class Video {
 public:
  Video() {
    if (std::string problem = StartVideo(); !problem.empty()) throw NoDisplay(problem);
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

class WindowBackend final : public Backend {
 public:
  WindowBackend(const Resources& resources, const WindowOptions& options) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!options.software && !(driver && std::strcmp(driver, "software") == 0)) {
      window_ = OpenWindow(options);
      // Failure is not final here: sdl_ stays null and the software branch below takes over.
      sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    }
    if (!sdl_) {
      // Else SDL would carry the software renderer's frames to the screen
      // through OpenGL, which is slower where OpenGL is itself software.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      // Closes the window of a failed accelerated attempt before opening its replacement; does
      // nothing when software was asked for.
      window_.reset();
      window_ = OpenWindow(options);
      sdl_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl_) throw NoDisplay(std::string("cannot draw into a window: ") + SDL_GetError());
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_.get(), &info) == 0) log::Info(std::string("renderer: ") + info.name);
    renderer_ = std::make_unique<Renderer>(sdl_.get(), resources);
  }

  void Poll(WindowEvents& out) override {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, out);
  }

  void Render(const Scene& scene) override {
    KeepFrameTexture();
    // Without a texture this passes null, which selects the window itself, so the frame is still
    // shown but cannot be saved.
    SDL_SetRenderTarget(sdl_.get(), frame_.get());
    renderer_->Draw(scene);
    if (frame_) {
      // The window must be the target again before the copy; the null rectangles stretch the whole
      // texture over all of it.
      SDL_SetRenderTarget(sdl_.get(), nullptr);
      SDL_RenderCopy(sdl_.get(), frame_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(sdl_.get());
    rendered_ = true;
  }

  bool SaveScreenshot(const std::filesystem::path& png) override {
    if (!rendered_ || !frame_) {
      log::Error(rendered_ ? "no screenshot: the renderer keeps no frame" : "no screenshot: nothing was rendered");
      return false;
    }
    // SavePng is given only the SDL renderer, so the kept frame is made its target first. The
    // window is selected again whether or not saving worked.
    SDL_SetRenderTarget(sdl_.get(), frame_.get());
    const bool saved = SavePng(sdl_.get(), png.c_str());
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    return saved;
  }

  void Pace(int targetFrameRate) override {
    // Zero or less means no pacing, and must not reach the division below.
    if (targetFrameRate <= 0) return;
    using Clock = std::chrono::steady_clock;
    // Steps from the last deadline, not from now, so late wake-ups do not add up: at 50 frames a
    // second deadlines stay 20 ms apart even if one sleep ends 1 ms late.
    next_ += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    const Clock::time_point now = Clock::now();
    // A 35 ms frame at that rate moves the deadline up to now instead of leaving 15 ms to make up.
    // next_ starts at the clock's epoch, so the first call normally ends here without sleeping.
    if (next_ < now) next_ = now;
    else std::this_thread::sleep_until(next_);
  }

  bool headless() const override { return false; }

 private:
  static SdlPtr<SDL_Window> OpenWindow(const WindowOptions& options) {
    // With high DPI allowed, the window can have more pixels than points. Frame textures therefore
    // use the renderer's output size, and input uses the window size.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Zoomtown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               options.width, options.height, flags));
    if (!window) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
    return window;
  }

  // Frames are drawn into a texture and copied to the window, so the last one
  // can still be read after it was presented.
  void KeepFrameTexture() {
    // SDL reports the output size of the current target, so the window has to be selected to
    // notice a resize.
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    // After a failed creation frame_ is null, so the next Render tries again.
    if (frame_ && width == frameWidth_ && height == frameHeight_) return;
    frame_.reset(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    frameWidth_ = width, frameHeight_ = height;
    if (!frame_) log::Error(std::string("frames go straight to the window, no screenshots: ") + SDL_GetError());
  }

  // Input positions come in window points; the frame's map in points is the
  // same as in pixels, scaled.
  Vec2 ToUnits(float x, float y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return Viewport({static_cast<float>(width), static_cast<float>(height)}).ToUnits({x, y});
  }
  // SDL gives finger positions as fractions of the window, so they become points first: 0.5 across
  // a window 540 wide is 270.
  Vec2 FingerToUnits(const SDL_TouchFingerEvent& finger) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return ToUnits(finger.x * static_cast<float>(width), finger.y * static_cast<float>(height));
  }

  void Handle(const SDL_Event& event, WindowEvents& out) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        out.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        out.paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        out.paused = false;
        break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.focus = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.focus = false; break;
          case SDL_WINDOWEVENT_MINIMIZED: out.paused = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          // A minimised window can come back maximised, so this ends the pause too.
          case SDL_WINDOWEVENT_MAXIMIZED: out.paused = false; break;
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11) {
          // A held F11 would otherwise flip the mode with every repeat.
          if (event.key.repeat) break;
          const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else if (const std::optional<Key> key = GameKey(event.key.keysym.sym);
                   key && (!event.key.repeat || Repeats(*key))) {
          // Escape, Enter and Space get here on the first press only, the scrolling keys on
          // repeats too.
          out.keys.push_back(*key);
        }
        break;
      case SDL_MOUSEWHEEL:
        // Purely horizontal turns have no Y part and are skipped. A flipped wheel has its sign
        // reversed, so positive still means away from the player.
        if (event.wheel.preciseY != 0 && event.wheel.which != SDL_TOUCH_MOUSEID)
          out.wheel.push_back(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                              : event.wheel.preciseY);
        break;
      // Touch arrives twice, as itself and as a mouse; the mouse copy is dropped.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
          out.pointer.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                                 ToUnits(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held; hovering reports nothing.
        if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
          out.pointer.push_back(
              {Kind::Move, ToUnits(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
      // One finger is the pointer; others are ignored until it lifts.
      case SDL_FINGERDOWN:
        if (!finger_) {
          finger_ = event.tfinger.fingerId;
          out.pointer.push_back({Kind::Down, FingerToUnits(event.tfinger)});
        }
        break;
      case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so motion is ignored while no finger is tracked.
        if (finger_ == event.tfinger.fingerId) out.pointer.push_back({Kind::Move, FingerToUnits(event.tfinger)});
        break;
      case SDL_FINGERUP:
        if (finger_ == event.tfinger.fingerId) {
          // Fingers still down do not take over: the next pointer is the next finger to press.
          finger_.reset();
          out.pointer.push_back({Kind::Up, FingerToUnits(event.tfinger)});
        }
        break;
    }
  }

  // Declared in the order they are made, so they go in reverse.
  Video video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> sdl_;
  SdlPtr<SDL_Texture> frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  std::unique_ptr<Renderer> renderer_;
  bool rendered_ = false;
  std::optional<SDL_FingerID> finger_;
  std::chrono::steady_clock::time_point next_;
};

}  // namespace

std::string DisplayProblem() {
  std::string problem = StartVideo();
  // SDL counts starts of a subsystem, so this undoes only the one above and leaves an open
  // window's video running.
  if (problem.empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return problem;
}

std::unique_ptr<Backend> MakeWindowBackend(const Resources& resources, const WindowOptions& options) {
  return std::make_unique<WindowBackend>(resources, options);
}

}  // namespace engine
