// Pointer routing: a press reaches the top-most active raycast target under
// it, and from there the nearest handler at or above it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/graphic.h"
#include "engine/scene/layout.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

// Recorders are added to objects without arguments, so they find the running test's list through
// this pointer. It is set only while a PointerRoutingTest exists.
std::vector<std::string>* journal = nullptr;

class Recorder : public engine::PointerHandler {
 public:
  void OnPointerDown() override { Note("down"); }
  void OnPointerUp() override { Note("up"); }
  void OnPointerClick() override { Note("click"); }

 private:
  // The name is read when the event arrives, which gives entries such as "a down". Their order in
  // the list is the order of the calls.
  void Note(const char* what) { journal->push_back(gameObject().name() + " " + what); }
};

class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() { journal = &events; }
  // This body runs before the members are destroyed, so the pointer is cleared while the list it
  // names still exists.
  ~PointerRoutingTest() override { journal = nullptr; }

  engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    // The canvas covers the whole view, so positions of boxes placed directly on it are view
    // positions counted from the centre.
    canvas.transform().AddRect().sizeDelta = engine::kReferenceSize;
    return canvas;
  }
  // A picture of size × size centred at `at`, optionally with a handler.
  engine::GameObject& Box(engine::GameObject& parent, const std::string& name, Vec2 at, float size = 1,
                          bool handler = true) {
    engine::GameObject& box = scene.CreateObject(name, &parent);
    engine::RectTransform& rect = box.transform().AddRect();
    rect.sizeDelta = {size, size};
    rect.anchoredPosition = at;
    box.AddComponent<engine::Image>();
    // Without a Recorder the box is still a raycast target: it can be hit, but the event has to go
    // to something above it.
    if (handler) box.AddComponent<Recorder>();
    return box;
  }
  void Tap(Vec2 at) { Send({{PointerEvent::Kind::Down, at}, {PointerEvent::Kind::Up, at}}); }
  // Clears the list first, so each check sees only the events of its own step. The engine keeps a
  // press between calls, so a Down and its Up may be sent separately.
  void Send(const std::vector<PointerEvent>& input) {
    events.clear();
    engine.Step(input);
  }
  // Asks the router directly, without a press and without touching the list of events.
  std::string HandlerAt(Vec2 at) {
    engine::PointerHandler* handler = engine.pointer().HandlerAt(scene, at);
    return handler ? handler->gameObject().name() : "none";
  }

  // Declared before the engine and so destroyed after it: the list outlives the Recorders in the
  // scene that write to it.
  std::vector<std::string> events;
  engine::Engine engine{engine::Engine::Options{}};
  // Refers into the engine above, so it has to stay declared after it.
  engine::Scene& scene = engine.scene();
};

using Events = std::vector<std::string>;

TEST_F(PointerRoutingTest, PressAndReleaseOnOneHandlerClicks) {
  engine::GameObject& canvas = Canvas("canvas");
  Box(canvas, "a", {0, 0});
  // The box reaches 0.5 from its centre: 0.4 is inside, and 0.6 below is outside.
  Tap({0.4f, -0.4f});
  EXPECT_EQ(events, (Events{"a down", "a up", "a click"}));
  Tap({0.6f, 0});
  EXPECT_EQ(events, Events{});
}

TEST_F(PointerRoutingTest, ReleaseElsewhereGivesUpWithoutClick) {
  engine::GameObject& canvas = Canvas("canvas");
  Box(canvas, "a", {0, 0});
  Box(canvas, "b", {2, 0});
  // The release is over b, yet a gets the up, because it took the press. No click follows, and b
  // hears nothing.
  Send({{PointerEvent::Kind::Down, {0, 0}}, {PointerEvent::Kind::Up, {2, 0}}});
  EXPECT_EQ(events, (Events{"a down", "a up"}));
  // Releasing over empty space ends the press in the same way.
  Send({{PointerEvent::Kind::Down, {0, 0}}, {PointerEvent::Kind::Up, {0, 3}}});
  EXPECT_EQ(events, (Events{"a down", "a up"}));
  // A release without a press reaches nobody.
  Send({{PointerEvent::Kind::Up, {0, 0}}});
  EXPECT_EQ(events, Events{});
}

TEST_F(PointerRoutingTest, PressAndReleaseMayLandOnDifferentPartsOfOneHandler) {
  engine::GameObject& canvas = Canvas("canvas");
  engine::GameObject& button = Box(canvas, "button", {0, 0}, 2);
  // The parts have no handler of their own, so a press on either climbs to the button. They cover
  // its left and right halves, -1 to 0 and 0 to 1. The click depends on the handler found at press
  // and release, not on the part that was hit.
  Box(button, "left part", {-0.5f, 0}, 1, false);
  Box(button, "right part", {0.5f, 0}, 1, false);
  Send({{PointerEvent::Kind::Down, {-0.5f, 0}}, {PointerEvent::Kind::Up, {0.5f, 0}}});
  EXPECT_EQ(events, (Events{"button down", "button up", "button click"}));
}

TEST_F(PointerRoutingTest, TopMostTargetWins) {
  engine::GameObject& low = Canvas("low", 0);
  engine::GameObject& high = Canvas("high", 5);
  engine::GameObject& later = Canvas("later", 0);
  // Later siblings draw on top; a higher sorting order beats creation order.
  Box(low, "first", {0, 0});
  // This box spans 0 to 1 and the first spans -0.5 to 0.5. They share 0.25, while -0.4 belongs to
  // the first alone.
  Box(low, "second", {0.5f, 0});
  EXPECT_EQ(HandlerAt({0.25f, 0}), "second");
  EXPECT_EQ(HandlerAt({-0.4f, 0}), "first");
  Box(high, "sorted high", {3, 0});
  // Created last but on a canvas of order 0, so the box on the canvas of order 5 still wins at the
  // same spot.
  Box(later, "created later", {3, 0});
  EXPECT_EQ(HandlerAt({3, 0}), "sorted high");
  // A child is drawn over its parent.
  engine::GameObject& parent = Box(low, "parent", {-3, 0}, 2);
  // Positions are relative to the parent at -3. The child spans -3.5 to -2.5 and the parent -4 to
  // -2, so -3.8 is on the parent only.
  Box(parent, "child", {0, 0}, 1);
  EXPECT_EQ(HandlerAt({-3, 0}), "child");
  EXPECT_EQ(HandlerAt({-3.8f, 0}), "parent");
}

TEST_F(PointerRoutingTest, TargetWithoutHandlerBlocksWhatLiesBelow) {
  engine::GameObject& canvas = Canvas("canvas");
  Box(canvas, "button", {0, 0});
  // The search for a handler goes up through the parents, never sideways to what lies underneath.
  // The cover and the canvas have none, so the press is lost.
  Box(canvas, "cover", {0, 0}, 1, false);
  Tap({0, 0});
  EXPECT_EQ(events, Events{});
}

TEST_F(PointerRoutingTest, IgnoredTargets) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the cover
    // and its parent and uses the one it needs.
    void (*hide)(engine::GameObject& cover, engine::GameObject& holder);
  };
  const Case cases[] = {
      {"not a raycast target", [](engine::GameObject& cover, engine::GameObject&) {
         cover.GetComponent<engine::Image>()->raycastTarget = false;
       }},
      {"inactive", [](engine::GameObject& cover, engine::GameObject&) { cover.SetActive(false); }},
      {"under an inactive parent", [](engine::GameObject&, engine::GameObject& holder) { holder.SetActive(false); }},
      {"graphic disabled", [](engine::GameObject& cover, engine::GameObject&) {
         cover.GetComponent<engine::Image>()->enabled = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes the scene in its own way, so each gets a new engine. Its Recorders still
    // write to the fixture's list.
    engine::Engine fresh{engine::Engine::Options{}};
    engine::Scene& s = fresh.scene();
    engine::GameObject& canvas = s.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.transform().AddRect().sizeDelta = engine::kReferenceSize;
    auto box = [&](engine::GameObject& parent, const char* name) -> engine::GameObject& {
      engine::GameObject& object = s.CreateObject(name, &parent);
      object.transform().AddRect();
      object.AddComponent<engine::Image>();
      object.AddComponent<Recorder>();
      return object;
    };
    box(canvas, "button");
    // The holder has no image and so is no target itself; it is there to be switched off with the
    // cover below it.
    engine::GameObject& holder = s.CreateObject("holder", &canvas);
    holder.transform().AddRect();
    // Created after the button and therefore on top of it. If it were not ignored, the list would
    // name the cover instead.
    engine::GameObject& cover = box(holder, "cover");
    c.hide(cover, holder);
    events.clear();
    fresh.Step({{PointerEvent::Kind::Down, {0, 0}}, {PointerEvent::Kind::Up, {0, 0}}});
    EXPECT_EQ(events, (Events{"button down", "button up", "button click"}));
  }
}

TEST_F(PointerRoutingTest, PressOutsideAMaskMissesItsContent) {
  engine::GameObject& canvas = Canvas("canvas");
  // Spans 1 to 2 in height. At 1.5 it lies under the part of "sticking out" that the mask cuts
  // off, so it is reached only if the mask counts for hits too.
  Box(canvas, "below", {0, 1.5f}, 1);
  engine::GameObject& window = scene.CreateObject("window", &canvas);
  window.transform().AddRect().sizeDelta = {2, 2};
  window.AddComponent<engine::RectMask>();
  Box(window, "inside", {0, 0}, 1);
  Box(window, "sticking out", {0, 1.2f}, 1);  // 0.7 to 1.7 high, the window ends at 1
  EXPECT_EQ(HandlerAt({0, 0}), "inside");
  EXPECT_EQ(HandlerAt({0, 0.8f}), "sticking out");
  EXPECT_EQ(HandlerAt({0, 1.5f}), "below");
}

// The draw list knows its parts by kind: a picture type of the game's own is
// drawn and hit like the engine's, also under a mask.
class Badge : public engine::Image {};

TEST_F(PointerRoutingTest, PictureTypesOfTheGamesOwnAreTargets) {
  engine::GameObject& canvas = Canvas("canvas");
  engine::GameObject& window = scene.CreateObject("window", &canvas);
  window.transform().AddRect().sizeDelta = {2, 2};
  window.AddComponent<engine::RectMask>();
  engine::GameObject& badge = scene.CreateObject("badge", &window);
  // Taller than the window: it reaches 1.5 up and down, the window only 1.
  badge.transform().AddRect().sizeDelta = {1, 3};
  badge.AddComponent<Badge>();
  badge.AddComponent<Recorder>();
  EXPECT_EQ(HandlerAt({0, 0}), "badge");
  EXPECT_EQ(HandlerAt({0, 1.2f}), "none");  // on the badge, outside the window
}

TEST_F(PointerRoutingTest, WorldObjectsAreHitThroughTheCamera) {
  engine::GameObject& camera = scene.CreateObject("camera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetLocalPosition({10, 0, 0});
  engine::GameObject& car = scene.CreateObject("car");
  // Not under a canvas, so this is a place in the world. With the camera at (10, 0) it appears at
  // (1, 1) on the screen.
  car.transform().AddRect().anchoredPosition = {11, 1};
  car.AddComponent<engine::Image>();
  car.AddComponent<Recorder>();
  // Screen positions are relative to the view's centre.
  EXPECT_EQ(HandlerAt({1, 1}), "car");
  // The car's world position used as a screen position must miss, which shows that the camera is
  // taken into account.
  EXPECT_EQ(HandlerAt({11, 1}), "none");
  // A screen canvas is not moved by the camera.
  engine::GameObject& canvas = Canvas("canvas");
  Box(canvas, "hud", {0, -3});
  EXPECT_EQ(HandlerAt({0, -3}), "hud");
}

TEST_F(PointerRoutingTest, HandlerDestroyedBetweenPressAndReleaseIsForgotten) {
  engine::GameObject& canvas = Canvas("canvas");
  engine::GameObject& a = Box(canvas, "a", {0, 0});
  Send({{PointerEvent::Kind::Down, {0, 0}}});
  EXPECT_EQ(events, Events{"a down"});
  // The press is still held here. The engine has to drop the handler it remembered, or the release
  // would call into a destroyed object.
  scene.Destroy(a);
  Send({{PointerEvent::Kind::Up, {0, 0}}});
  EXPECT_EQ(events, Events{});
}

// Drags go to the nearest handler above the pressed target that wants them.
class Dragger : public engine::PointerHandler {
 public:
  Vec2 dragged;
  // Handlers have to ask for drags. Recorder does not, so a drag passes over it to the next
  // handler above.
  bool WantsDrag() const override { return true; }
  // Adds up the steps, so the total is the distance from the press to the last move delivered.
  void OnDrag(Vec2 delta) override { dragged = dragged + delta; }
};

TEST_F(PointerRoutingTest, DragsReachTheHandlerAboveThePress) {
  engine::GameObject& canvas = Canvas("canvas");
  engine::GameObject& panel = scene.CreateObject("panel", &canvas);
  panel.transform().AddRect().sizeDelta = {4, 4};
  Dragger& dragger = panel.AddComponent<Dragger>();
  // The item takes the press, and the panel above it takes the drag. The panel has no image, so it
  // is reached only through the item.
  Box(panel, "item", {0, 0});
  // The moves arrive as steps of (0.5, 0.25) and (0.5, 0.75), which add up to (1, 1).
  Send({{PointerEvent::Kind::Down, {0, 0}},
        {PointerEvent::Kind::Move, {0.5f, 0.25f}},
        {PointerEvent::Kind::Move, {1, 1}}});
  EXPECT_FLOAT_EQ(dragger.dragged.x, 1);
  EXPECT_FLOAT_EQ(dragger.dragged.y, 1);
  // The press still belongs to the item.
  EXPECT_EQ(events, Events{"item down"});
  // The release ends the drag: if the later move still counted, the sum would grow to 2.
  Send({{PointerEvent::Kind::Up, {1, 1}}, {PointerEvent::Kind::Move, {2, 2}}});
  EXPECT_FLOAT_EQ(dragger.dragged.x, 1);
  // A press that misses leaves later moves undelivered.
  Send({{PointerEvent::Kind::Down, {2.5f, 2.5f}}, {PointerEvent::Kind::Move, {0, 0}}});
  EXPECT_FLOAT_EQ(dragger.dragged.x, 1);
  EXPECT_FLOAT_EQ(dragger.dragged.y, 1);
}

}  // namespace
