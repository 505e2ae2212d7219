// One frame runs input → physics → Update hooks in creation order → due
// invocations → tweens → deferred destroys; timeScale 0 stops the game clock
// but not input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/scene/graphic.h"

namespace {

using engine::PointerEvent;

// Records what the engine calls during a step as short strings and compares that list with the
// expected order. Hooked components and the Pressable handler write through this one pointer,
// which the fixture aims at its own steps vector for the length of a test. The canvas and button
// built by the fixture give a tap something to hit, so input shows up in the same list. The two
// time tests count entries and recorded deltas to tell game time from frames.
std::vector<std::string>* trail = nullptr;

class Hooked : public engine::Component {
 public:
  explicit Hooked(std::string tag) : tag_(std::move(tag)) {}
  // Destroyed again on each Update while set, so it must go back to null before the next step once
  // the object is gone.
  engine::GameObject* victim = nullptr;
  // One entry per Update, so the size is also the number of frames this component took part in.
  std::vector<double> deltas;

  void Start() override { Note("start"); }
  void Update() override {
    Note("update");
    deltas.push_back(engine().clock().deltaTime);
    if (victim) gameObject().scene().Destroy(*victim);
  }
  void OnDestroy() override { Note("destroy"); }
  void Later() { Note("invoke"); }

 private:
  void Note(const char* what) {
    if (trail) trail->push_back(tag_ + " " + what);  // null while the fixture tears down
  }
  std::string tag_;
};

class Pressable : public engine::PointerHandler {
 public:
  int clicks = 0;
  // No null check is needed: this runs from Step, while the fixture is alive and trail is set.
  void OnPointerDown() override { trail->push_back("input"); }
  void OnPointerClick() override { ++clicks; }
};

class FrameOrderTest : public ::testing::Test {
 protected:
  FrameOrderTest() {
    trail = &steps;
    engine::GameObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.transform().AddRect().sizeDelta = engine::kReferenceSize;
    engine::GameObject& button = scene.CreateObject("button", &canvas);
    button.transform().AddRect();
    button.AddComponent<engine::Image>();
    pressable = &button.AddComponent<Pressable>();
  }
  // The body runs before the members are destroyed, so trail is already null when the engine takes
  // its components down.
  ~FrameOrderTest() override { trail = nullptr; }

  // Down and Up in the same frame at the same point make a complete click on the button in the
  // middle of the canvas.
  static std::vector<PointerEvent> TapAtCentre() {
    return {{PointerEvent::Kind::Down, {0, 0}}, {PointerEvent::Kind::Up, {0, 0}}};
  }

  std::vector<std::string> steps;
  // Must stay above scene, whose initialiser reads it.
  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();
  Pressable* pressable = nullptr;
};

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInOrder) {
  engine::GameObject& parent = scene.CreateObject("parent");
  engine::GameObject& child = scene.CreateObject("child", &parent);
  engine::GameObject& doomed = scene.CreateObject("doomed");
  // Creation order of the components, not the hierarchy, sets the update order.
  Hooked& first = child.AddComponent<Hooked>("child");
  Hooked& second = parent.AddComponent<Hooked>("parent");
  doomed.AddComponent<Hooked>("doomed");
  // The parent's Update destroys doomed before doomed has had its own turn in this frame, so
  // doomed neither starts nor updates.
  second.victim = &doomed;
  // Scheduled before the first step with no delay, so it falls due within that step.
  first.Invoke<&Hooked::Later>(0);
  engine.AddSystem(engine::Engine::Slot::Physics, [](double) { trail->push_back("physics"); });
  engine.AddSystem(engine::Engine::Slot::Tweens, [](double) { trail->push_back("tweens"); });

  engine.Step(TapAtCentre());
  // Start comes right before a component's own first Update, not in a separate pass over all of
  // them. The destroy asked for during "parent update" is carried out last, after the tweens.
  EXPECT_EQ(steps, (std::vector<std::string>{"input", "physics", "child start", "child update", "parent start",
                                             "parent update", "child invoke", "tweens", "doomed destroy"}));
  EXPECT_EQ(pressable->clicks, 1);
  EXPECT_EQ(scene.Find("doomed"), nullptr);

  steps.clear();
  second.victim = nullptr;
  engine.Step({});
  EXPECT_EQ(steps, (std::vector<std::string>{"physics", "child update", "parent update", "tweens"}));
}

TEST_F(FrameOrderTest, TimeScaleZeroFreezesGameTimeButNotInput) {
  engine::GameObject& object = scene.CreateObject("board");
  Hooked& hooked = object.AddComponent<Hooked>("board");
  std::vector<double> tweenDeltas;
  engine.AddSystem(engine::Engine::Slot::Tweens, [&](double dt) { tweenDeltas.push_back(dt); });
  // One frame at normal speed first: it leaves 1/60 as the first recorded delta, and the
  // invocation is then scheduled from time 1/60.
  engine.Step({});
  hooked.Invoke<&Hooked::Later>(0.5);
  const double timeBefore = engine.clock().time;

  engine.clock().timeScale = 0;
  for (int frame = 0; frame < 100; ++frame) engine.Step(frame == 50 ? TapAtCentre() : std::vector<PointerEvent>{});
  // Exact comparison works because adding a delta of zero leaves the time unchanged.
  EXPECT_EQ(engine.clock().time, timeBefore);
  // The opening frame plus the 100 frozen ones. Frame count and unscaled time go on while the game
  // time stands still.
  EXPECT_EQ(engine.clock().frameCount, 101u);
  EXPECT_NEAR(engine.clock().unscaledTime, 101.0 / 60, 1e-9);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "board invoke"), 0);
  EXPECT_EQ(pressable->clicks, 1);
  // Updates still run, with a frame of no game time.
  ASSERT_EQ(hooked.deltas.size(), 101u);
  EXPECT_DOUBLE_EQ(hooked.deltas.front(), 1.0 / 60);
  // Skips the first entry, which comes from the frame before the freeze.
  EXPECT_EQ(std::count(hooked.deltas.begin() + 1, hooked.deltas.end(), 0.0), 100);
  EXPECT_EQ(std::count(tweenDeltas.begin() + 1, tweenDeltas.end(), 0.0), 100);

  // Half a second of game time after the clock runs again.
  engine.clock().timeScale = 1;
  // Runs 29 frames, 29/60 s or about 0.483 s of game time, just short of the delay; the 30th step
  // below completes the 0.5 s.
  for (int frame = 1; frame < 30; ++frame) engine.Step({});
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "board invoke"), 0);
  engine.Step({});
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "board invoke"), 1);
}

TEST_F(FrameOrderTest, TimeScaleStretchesTheInvocationDelay) {
  struct Case {
    double timeScale;
    // 0.5 × 60 / timeScale: 30 / 0.25 = 120 frames at quarter speed, 30 / 2 = 15 at double speed.
    int frames;  // until a 0.5 s invocation runs
  };
  for (const Case c : {Case{1, 30}, Case{0.5, 60}, Case{2, 15}, Case{0.25, 120}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Engine fresh{engine::Engine::Options{}};
    Hooked& hooked = fresh.scene().CreateObject("board").AddComponent<Hooked>("board");
    fresh.clock().timeScale = c.timeScale;
    hooked.Invoke<&Hooked::Later>(0.5);
    // Entries from the previous case would otherwise be found in frame 1 and end the search at
    // once.
    steps.clear();
    int ranAt = 0;
    // Stops at the first hit. The limit lies above the longest case, 120 frames, and ranAt stays 0
    // if the call never runs.
    for (int frame = 1; frame <= 200 && !ranAt; ++frame) {
      fresh.Step({});
      if (std::count(steps.begin(), steps.end(), "board invoke")) ranAt = frame;
    }
    EXPECT_EQ(ranAt, c.frames);
    EXPECT_DOUBLE_EQ(hooked.deltas.front(), c.timeScale / 60);
  }
}

}  // namespace
