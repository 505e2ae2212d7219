/*
 * Drives the headless and the window backend through real SDL. The drawing tests render one tinted
 * image, save it and read a pixel back from the PNG; the input tests push made-up events into
 * SDL's queue and compare what a single Poll makes of them. The last group changes the environment
 * so that no display can be opened and expects a one-line reason and an exception. The event queue
 * and the environment belong to the whole process, so the window fixture empties the first before
 * each test and ScopedEnvironment restores the second.
 */
#include "engine/backend/backend.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../render/render_fixture.h"
#include "engine/core/log.h"
#include "engine/render/sdl_handles.h"
#include "support/temp_folder.h"

namespace engine::testing {
namespace {

// In a folder of this process's own: test runs side by side must not share a file.
std::filesystem::path TempPng(const char* name) {
  // Static, so every call in the process uses one folder and the same name gives the same path;
  // the tests call this once to save and again to load.
  static const testing_support::TempFolder folder;
  return folder / (std::string(name) + ".png");
}

// The frame a backend wrote: its size and the pixel at the frame point (1, 2).
void ExpectScreenshotShowsTheTint(const std::filesystem::path& png) {
  SdlPtr<SDL_Surface> loaded(IMG_Load(png.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Gives the pixels a known 32-bit layout whatever the PNG was loaded as; the read below depends
  // on four bytes per pixel.
  SdlPtr<SDL_Surface> shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  SDL_Color pixel;
  // One unit is 100 pixels and y points up from the centre at (270, 480), so (1, 2) is column 270
  // + 100 = 370 and row 480 - 200 = 280. The pitch is in bytes, so the row is found on a byte
  // pointer before the cast to pixels.
  const auto* row = static_cast<const Uint8*>(shot->pixels) + 280 * shot->pitch;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[370], shot->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
  EXPECT_TRUE(Near(pixel, {255, 128, 0, 255}));
  std::filesystem::remove(png);
}

TEST(HeadlessBackendTest, RendersOffScreenAndSavesTheLastFrame) {
  RenderFixture scene;
  scene.AddImage("whitePixel", {1, 2}, {1, 1}, {1, 0.5f, 0, 1});
  auto backend = MakeHeadlessBackend(scene.engine.resources());
  EXPECT_TRUE(backend->headless());
  log::Capture capture;
  // Must come before the first Render: it checks that saving without a frame returns false and
  // logs why.
  EXPECT_FALSE(backend->SaveScreenshot(TempPng("headless"))) << "nothing rendered yet";
  EXPECT_TRUE(capture.Contains("nothing was rendered"));

  WindowEvents events;
  // With no window there is nothing to report, so the events must come back as they were.
  backend->Poll(events);
  backend->Pace(60);
  EXPECT_FALSE(events.quit);
  EXPECT_TRUE(events.pointer.empty());

  backend->Render(scene.scene());
  ASSERT_TRUE(backend->SaveScreenshot(TempPng("headless")));
  ExpectScreenshotShowsTheTint(TempPng("headless"));
}

// The tests run with SDL's dummy video driver: a window that is never shown.
class WindowBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also skips the test body, so no test goes on to use the null backend.
    if (const std::string problem = DisplayProblem(); !problem.empty()) GTEST_SKIP() << problem;
    backend = MakeWindowBackend(fixture.engine.resources());
    WindowEvents opening;
    backend->Poll(opening);  // whatever the driver says about the new window
  }
  // Returns what one Poll makes of the given events, in order. They are copied in the loop because
  // the list's elements are const and SDL_PushEvent takes a pointer to non-const.
  WindowEvents Deliver(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) SDL_PushEvent(&event);
    WindowEvents out;
    backend->Poll(out);
    return out;
  }

  // Declared before backend so that it is destroyed after it: the backend was made from this
  // fixture's resources.
  RenderFixture fixture;
  std::unique_ptr<Backend> backend;
};

// The device id in which sets a real mouse, 0 here, apart from the mouse events SDL makes out of
// touches, which carry SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button = {type, 0, 0, which, button, state, 1, 0, x, y};
  return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Window(Uint8 what) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

void ExpectPointer(const PointerEvent& event, PointerEvent::Kind kind, Vec2 units) {
  EXPECT_EQ(event.kind, kind);
  EXPECT_NEAR(event.position.x, units.x, 1e-3);
  EXPECT_NEAR(event.position.y, units.y, 1e-3);
}

TEST_F(WindowBackendTest, LeftMouseButtonBecomesPointerEventsInFrameUnits) {
  using Kind = PointerEvent::Kind;
  SDL_Event drag{};
  drag.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 320, 240, 50, 0};
  // Pixels become units by (x - 270) / 100 and (480 - y) / 100: (270, 240) gives (0, 2.4), and the
  // corner (540, 960) gives (2.7, -4.8).
  const WindowEvents out = Deliver({Button(SDL_MOUSEBUTTONDOWN, 270, 240), drag,
                                    Button(SDL_MOUSEBUTTONUP, 540, 960),
                                    Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),
                                    Button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(out.pointer.size(), 3u) << "right button and touch's mouse copy are ignored";
  ExpectPointer(out.pointer[0], Kind::Down, {0, 2.4f});
  ExpectPointer(out.pointer[1], Kind::Move, {0.5f, 2.4f});
  ExpectPointer(out.pointer[2], Kind::Up, {2.7f, -4.8f});
}

TEST_F(WindowBackendTest, FirstFingerIsThePointer) {
  using Kind = PointerEvent::Kind;
  // Finger 7 lands first and stays the pointer until it lifts, so all three events of finger 8 are
  // dropped. Its move to 0.75, 0.75 is pixel (405, 720), which is (1.35, -2.4) in units.
  const WindowEvents out = Deliver({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                                    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.75f, 0.75f),
                                    Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 1, 1)});
  ASSERT_EQ(out.pointer.size(), 3u);
  ExpectPointer(out.pointer[0], Kind::Down, {0, -2.4f});
  ExpectPointer(out.pointer[1], Kind::Move, {1.35f, -2.4f});
  ExpectPointer(out.pointer[2], Kind::Up, {2.7f, -4.8f});
}

TEST_F(WindowBackendTest, WindowStateBecomesPauseFocusAndQuit) {
  WindowEvents out = Deliver({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_EQ(out.focus, false);
  EXPECT_EQ(out.paused, true);
  EXPECT_FALSE(out.quit);
  out = Deliver({Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_EQ(out.focus, true);
  EXPECT_EQ(out.paused, false);
  out = Deliver({Window(SDL_WINDOWEVENT_CLOSE)});
  EXPECT_TRUE(out.quit);
  // Focus is set only when a poll saw it change, so a close alone must leave it without a value.
  EXPECT_FALSE(out.focus.has_value());
}

// A nonzero repeat marks the presses that the system sends while a key is held.
SDL_Event KeyDown(SDL_Keycode symbol, Uint8 repeat = 0) {
  SDL_Event event{};
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.sym = symbol;
  return event;
}

TEST_F(WindowBackendTest, GameKeysBecomeKeyPressesInOrderWithoutRepeats) {
  SDL_Event release = KeyDown(SDLK_ESCAPE);
  release.key.type = SDL_KEYUP;
  const WindowEvents out =
      Deliver({KeyDown(SDLK_RETURN), KeyDown(SDLK_RETURN, 1), KeyDown(SDLK_a), KeyDown(SDLK_ESCAPE), release,
               KeyDown(SDLK_SPACE), KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_AC_BACK), KeyDown(SDLK_F11, 1)});
  // Five of the nine events count. The repeats, the letter and the release are dropped, while the
  // keypad's Enter and the back key arrive as Enter and Escape.
  EXPECT_EQ(out.keys, (std::vector<Key>{Key::Enter, Key::Escape, Key::Space, Key::Enter, Key::Escape}));
  EXPECT_TRUE(out.pointer.empty());
}

// Held, the keys that scroll a list go on; the others press once.
TEST_F(WindowBackendTest, ListKeysBecomeKeyPressesAndRepeatWhileHeld) {
  // PageDown comes only as a repeat and still counts; the repeated Space at the end does not.
  const WindowEvents out =
      Deliver({KeyDown(SDLK_UP), KeyDown(SDLK_UP, 1), KeyDown(SDLK_DOWN), KeyDown(SDLK_PAGEUP),
               KeyDown(SDLK_PAGEDOWN, 1), KeyDown(SDLK_HOME), KeyDown(SDLK_END), KeyDown(SDLK_SPACE, 1)});
  EXPECT_EQ(out.keys,
            (std::vector<Key>{Key::Up, Key::Up, Key::Down, Key::PageUp, Key::PageDown, Key::Home, Key::End}));
}

SDL_Event Wheel(float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.which = which;
  event.wheel.preciseY = notches;
  // The whole-number field cuts 0.25 down to 0, so a quarter notch survives only if the backend
  // reads preciseY.
  event.wheel.y = static_cast<Sint32>(notches);
  event.wheel.direction = direction;
  return event;
}

TEST_F(WindowBackendTest, WheelTurnsComeInNotchesPositiveAwayFromThePlayer) {
  SDL_Event sideways = Wheel(0);
  sideways.wheel.preciseX = 1;
  // A flipped wheel reports the opposite sign, so its 1 has to come out as -1. The sideways turn
  // has no vertical part and adds no entry.
  const WindowEvents out = Deliver({Wheel(1), Wheel(-2), Wheel(0.25f), Wheel(1, SDL_MOUSEWHEEL_FLIPPED),
                                    sideways, Wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});
  EXPECT_EQ(out.wheel, (std::vector<float>{1, -2, 0.25f, -1})) << "sideways and touch's copies are ignored";
  EXPECT_TRUE(out.pointer.empty());
}

// Uses the same image and check as the headless test, so both backends must put the same colour at
// the same place.
TEST_F(WindowBackendTest, SavesTheFrameItShowed) {
  fixture.AddImage("whitePixel", {1, 2}, {1, 1}, {1, 0.5f, 0, 1});
  EXPECT_FALSE(backend->headless());
  backend->Render(fixture.scene());
  ASSERT_TRUE(backend->SaveScreenshot(TempPng("window")));
  ExpectScreenshotShowsTheTint(TempPng("window"));
}

// Sets environment variables (null: unsets them) for its lifetime.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* was = std::getenv(name);
      // The old value is copied into a string, since a later setenv may invalidate what getenv
      // returned. An empty optional means the variable was not set, which the destructor restores
      // by unsetting it.
      saved_.push_back({name, was ? std::optional<std::string>(was) : std::nullopt});
      if (value) setenv(name, value, 1);
      else unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }

 private:
  // Holds the names as bare pointers, so they must outlive the object; string literals do.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct NoDisplayCase {
  const char* name;
  const char* driver;   // SDL_VIDEODRIVER
  const char* display;  // DISPLAY
  friend std::ostream& operator<<(std::ostream& out, const NoDisplayCase& c) { return out << c.name; }
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysSoInOneLineAndOpensNoWindow) {
  // With no driver named SDL chooses one itself, and on a machine with a graphics device it may
  // draw without X or Wayland.
  if (!GetParam().driver && std::filesystem::exists("/dev/dri/card0"))
    GTEST_SKIP() << "a console here may be a display of its own";
  RenderFixture fixture;
  // Built after the fixture, so only the display check and the window backend see these values,
  // and they are restored before the fixture is destroyed. WAYLAND_DISPLAY is cleared in every
  // case, or a Wayland session could still provide a display.
  const ScopedEnvironment environment{
      {"SDL_VIDEODRIVER", GetParam().driver}, {"DISPLAY", GetParam().display}, {"WAYLAND_DISPLAY", nullptr}};
  const std::string problem = DisplayProblem();
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(problem.rfind("no display: ", 0), 0u) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos);
  EXPECT_THROW(MakeWindowBackend(fixture.engine.resources()), NoDisplay);
}

INSTANTIATE_TEST_SUITE_P(Environments, NoDisplayTest,
                         ::testing::Values(NoDisplayCase{"UnknownDriver", "no-such-driver", nullptr},
                                           NoDisplayCase{"NothingSet", nullptr, nullptr},
                                           NoDisplayCase{"UnreachableX", nullptr, ":4711"}));

}  // namespace
}  // namespace engine::testing
