// Key presses and wheel turns reach their registered listeners in the frame's
// input step: in order, after the pointer events of the same frame and before
// the Update hooks, and nobody once the listener is gone: the routers then
// hand them to the listener that hears nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"

namespace {

using engine::Key;
using Journal = std::vector<std::string>;

// Sends taps, keys and wheel turns through Engine::Step and reads back one journal, which the
// listener and a clickable component share, so the order across input kinds and the Update hook
// shows in a single list. The fixture runs one step and clears the journal, so its tests begin
// past the first frame with an empty list. Installing a listener is a call to SetListener and
// removing it is the same call with null. The last test asks the routers directly which listener
// they hold.
const char* NameOf(Key key) {
  switch (key) {
    case Key::Escape: return "Escape";
    case Key::Enter: return "Enter";
    case Key::Space: return "Space";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::PageUp: return "PageUp";
    case Key::PageDown: return "PageDown";
    case Key::Home: return "Home";
    case Key::End: return "End";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a new key. Values outside the named ones end here.
  return "?";
}

class Listener : public engine::KeyListener, public engine::WheelListener {
 public:
  explicit Listener(Journal& journal) : journal_(journal) {}
  void KeyPressed(Key key) override { journal_.push_back(NameOf(key)); }
  // std::to_string writes a fixed number of decimals, so the expected texts are built with the
  // same call instead of being spelled out.
  void WheelTurned(float notches) override { journal_.push_back("wheel " + std::to_string(notches)); }

 private:
  // Held by reference: the journal has to outlive the listener.
  Journal& journal_;
};

// Notes its clicks and its Update hooks.
class Noter : public engine::PointerHandler {
 public:
  // Has to be set before the first step, since Update uses it without a check.
  Journal* journal = nullptr;
  void OnPointerClick() override { journal->push_back("click"); }
  void Update() override { journal->push_back("update"); }
};

class KeyRoutingTest : public ::testing::Test {
 protected:
  KeyRoutingTest() {
    engine::GameObject& canvas = engine.scene().CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.transform().AddRect().sizeDelta = engine::kReferenceSize;
    engine::GameObject& box = engine.scene().CreateObject("box", &canvas);
    // A 1 × 1 box that the tap at (0, 0) lands on.
    box.transform().AddRect().sizeDelta = {1, 1};
    box.AddComponent<engine::Image>();
    box.AddComponent<Noter>().journal = &journal;
    // This step already writes an "update" entry, which the clear below removes.
    engine.Step({});  // the hooks' first frame
    journal.clear();
  }

  Journal journal;
  // Declared after the journal it refers to and before the engine, so the engine is destroyed
  // first and its routers do not outlive the listener they point at.
  Listener listener{journal};
  engine::Engine engine{engine::Engine::Options{}};
};

TEST_F(KeyRoutingTest, KeysComeInOrderAfterThePointerAndBeforeTheHooks) {
  engine.keys().SetListener(&listener);
  using Kind = engine::PointerEvent::Kind;
  // The click is complete within this one step, so its entry comes before the keys, which keep the
  // order of the list.
  engine.Step({{Kind::Down, {0, 0}}, {Kind::Up, {0, 0}}}, {Key::Space, Key::Escape, Key::Enter});
  EXPECT_EQ(journal, (Journal{"click", "Space", "Escape", "Enter", "update"}));
}

TEST_F(KeyRoutingTest, WheelTurnsComeInOrderAfterTheKeysAndBeforeTheHooks) {
  engine.keys().SetListener(&listener);
  engine.wheel().SetListener(&listener);
  using Kind = engine::PointerEvent::Kind;
  engine.Step({{Kind::Down, {0, 0}}, {Kind::Up, {0, 0}}}, {Key::PageDown, Key::Home}, {1.5f, -2});
  EXPECT_EQ(journal, (Journal{"click", "PageDown", "Home", "wheel " + std::to_string(1.5f),
                              "wheel " + std::to_string(-2.0f), "update"}));
}

TEST_F(KeyRoutingTest, NobodyHearsTheWheelWithoutAListener) {
  // Covers a router that never had a listener; the second step covers one whose listener was
  // removed.
  engine.Step({}, {}, {1});
  engine.wheel().SetListener(&listener);
  engine.wheel().SetListener(nullptr);
  engine.Step({}, {}, {-1});
  // The two entries are the Update hooks of the two steps; the wheel turns left nothing.
  EXPECT_EQ(journal, (Journal{"update", "update"}));
}

TEST_F(KeyRoutingTest, NobodyHearsKeysWithoutAListener) {
  engine.Step({}, {Key::Enter});
  engine.keys().SetListener(&listener);
  engine.keys().SetListener(nullptr);
  engine.Step({}, {Key::Escape});
  EXPECT_EQ(journal, (Journal{"update", "update"}));
}

TEST(InputRouters, StartAndFallBackToTheListenerThatHearsNothing) {
  Journal journal;
  Listener listener{journal};
  engine::KeyRouter keys;
  engine::WheelRouter wheel;
  EXPECT_EQ(keys.listener(), &engine::KeyListener::Unheard());
  EXPECT_EQ(wheel.listener(), &engine::WheelListener::Unheard());
  keys.SetListener(&listener);
  wheel.SetListener(&listener);
  keys.SetListener(nullptr);
  wheel.SetListener(nullptr);
  EXPECT_EQ(keys.listener(), &engine::KeyListener::Unheard());
  EXPECT_EQ(wheel.listener(), &engine::WheelListener::Unheard());
}

}  // namespace
