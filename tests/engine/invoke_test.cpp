// Timed invocations of a component's own methods on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace invoke_test {

// Stamps the clock's frameCount whenever a probe method runs and compares the stamps with frames
// worked out at 60 steps a second. A method is scheduled by naming it as the template argument of
// Invoke, and the same argument picks the calls that CancelInvoke and IsInvoking look at.
// Cancelling is wrapped in a method of its own, so a test can schedule it before or after another
// call of the same frame. On a new engine, Run(n) ends on frame n.
class Probe : public engine::Component {
 public:
  std::vector<std::uint64_t> ticks, tocks;
  double chainDelay = -1;  // Chain re-arms itself with this delay when >= 0
  engine::GameObject* victim = nullptr;
  // Counts outside the probe, so the number can still be read after the probe has been destroyed
  // and its ticks are gone.
  int* calls = nullptr;  // outlives the probe

  void Tick() {
    ticks.push_back(engine().clock().frameCount);
    if (calls) ++*calls;
  }
  void Tock() { tocks.push_back(engine().clock().frameCount); }
  void Chain() {
    Tick();
    // Schedules the next call from inside the current one, so the delay counts from the frame that
    // is running now.
    if (chainDelay >= 0) Invoke<&Probe::Chain>(chainDelay);
  }
  void CancelTock() { CancelInvoke<&Probe::Tock>(); }
  void Update() override {
    if (victim) gameObject().scene().Destroy(*victim);
  }
};

class InvokeTest : public ::testing::Test {
 protected:
  Probe& NewProbe(const char* name = "probe") { return scene.CreateObject(name).AddComponent<Probe>(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step({});
  }
  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();
};

using Frames = std::vector<std::uint64_t>;

TEST_F(InvokeTest, RunsOnTheFrameItsDelayHasPassed) {
  struct Case {
    int startFrame;  // frames run before scheduling
    double seconds;
    // The start frame plus seconds × 60, rounded up and at least one frame later: 7 + 1.25 × 60 =
    // 82; 0.02 s is 1.2 frames and gives frame 2; 0 s after frame 10 gives frame 11.
    std::uint64_t frame;
  };
  // 60 frames a second; 0 s means the next frame.
  const Case cases[] = {{0, 0, 1},     {0, 0.25, 15}, {0, 0.5, 30},  {0, 1, 60},    {0, 1.5, 90},
                        {0, 2, 120},   {0, 2.3, 138}, {0, 3.5, 210}, {10, 0, 11},   {10, 0.5, 40},
                        {7, 1.25, 82}, {45, 2, 165},  {0, 0.01, 1},  {0, 0.02, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "after " << c.startFrame << " frames, " << c.seconds << " s");
    engine::Engine fresh{engine::Engine::Options{}};
    Probe& probe = fresh.scene().CreateObject("probe").AddComponent<Probe>();
    for (int i = 0; i < c.startFrame; ++i) fresh.Step({});
    probe.Invoke<&Probe::Tick>(c.seconds);
    // Goes past the longest delay, 210 frames, so a call that wrongly ran twice would also break
    // the comparison with a single frame.
    for (int i = 0; i < 240; ++i) fresh.Step({});
    EXPECT_EQ(probe.ticks, Frames{c.frame});
  }
}

TEST_F(InvokeTest, ZeroDelayFromACallRunsNextFrameNotNow) {
  Probe& probe = NewProbe();
  probe.chainDelay = 0;
  probe.Invoke<&Probe::Chain>(0);
  Run(4);
  // One stamp per frame: a call added while due calls are running waits for the next frame,
  // otherwise a zero-delay chain would never let the frame end.
  EXPECT_EQ(probe.ticks, (Frames{1, 2, 3, 4}));
}

TEST_F(InvokeTest, SelfReschedulingChainKeepsItsPace) {
  Probe& probe = NewProbe();
  probe.chainDelay = 0.5;
  probe.Invoke<&Probe::Chain>(0.5);
  Run(150);
  EXPECT_EQ(probe.ticks, (Frames{30, 60, 90, 120, 150}));
}

TEST_F(InvokeTest, SameTimeRunsInSchedulingOrder) {
  Probe& probe = NewProbe();
  // Due time comes first and scheduling order breaks ties: Tick at 0.25 s runs before this one
  // although it was scheduled later.
  probe.Invoke<&Probe::Tock>(0.5);
  probe.Invoke<&Probe::Tick>(0.25);
  probe.Invoke<&Probe::CancelTock>(0.5);  // too late: Tock was scheduled first
  Run(30);
  EXPECT_EQ(probe.ticks, Frames{15});
  EXPECT_EQ(probe.tocks, Frames{30});
}

TEST_F(InvokeTest, CancelByNameCancelsEveryPendingCallOfThatMethodOnly) {
  Probe& probe = NewProbe();
  Probe& other = NewProbe("other");
  probe.Invoke<&Probe::Tick>(0.1);
  probe.Invoke<&Probe::Tick>(0.2);
  probe.Invoke<&Probe::Tock>(0.2);
  other.Invoke<&Probe::Tick>(0.2);
  EXPECT_TRUE(probe.IsInvoking<&Probe::Tick>());
  // Removes both pending Ticks of this probe. Its Tock and the other probe's Tick stay and run on
  // frame 12, 0.2 × 60.
  probe.CancelInvoke<&Probe::Tick>();
  EXPECT_FALSE(probe.IsInvoking<&Probe::Tick>());
  EXPECT_TRUE(probe.IsInvoking<&Probe::Tock>());
  Run(30);
  EXPECT_TRUE(probe.ticks.empty());
  EXPECT_EQ(probe.tocks, Frames{12});
  EXPECT_EQ(other.ticks, Frames{12});
  EXPECT_FALSE(probe.IsInvoking<&Probe::Tock>());
}

TEST_F(InvokeTest, ACallMayCancelALaterCallOfTheSameFrame) {
  Probe& probe = NewProbe();
  // Here the cancel is scheduled first, so it runs first on frame 30 and still finds Tock pending.
  probe.Invoke<&Probe::CancelTock>(0.5);
  probe.Invoke<&Probe::Tock>(0.5);
  Run(40);
  EXPECT_TRUE(probe.tocks.empty());
}

TEST_F(InvokeTest, PendingCallsSurviveDeactivation) {
  Probe& probe = NewProbe();
  probe.Invoke<&Probe::Tick>(0.5);
  probe.gameObject().SetActive(false);
  Run(30);
  EXPECT_EQ(probe.ticks, Frames{30});
}

TEST_F(InvokeTest, PendingCallsDieWithTheirObject) {
  engine::GameObject& parent = scene.CreateObject("parent");
  Probe& child = scene.CreateObject("child", &parent).AddComponent<Probe>();
  child.Invoke<&Probe::Tick>(0.5);
  scene.Destroy(parent);
  // The child's call is gone as soon as Destroy returns, before another step runs. From here on
  // child must not be used.
  EXPECT_EQ(engine.invoker().pendingCount(), 0u);
  Run(60);  // ASan: a call would touch freed memory
}

TEST_F(InvokeTest, CallsOfAnObjectDestroyedThisFrameDoNotRun) {
  // The killer updates first and destroys the victim before the victim's
  // call falls due in the same frame.
  Probe& killer = NewProbe("killer");
  Probe& victim = NewProbe("victim");
  int victimCalls = 0;
  victim.calls = &victimCalls;
  victim.Invoke<&Probe::Tick>(0.5);
  // Stops one frame short of the victim's call, which is due on frame 30.
  Run(29);
  // Set only now, so that the destroy happens in the very frame in which the call is due.
  killer.victim = &victim.gameObject();
  engine.Step({});
  EXPECT_EQ(victimCalls, 0);
  EXPECT_EQ(scene.Find("victim"), nullptr);
  EXPECT_EQ(engine.invoker().pendingCount(), 0u);
}

TEST_F(InvokeTest, NamesReadAsClassAndMethod) {
  // The namespace is part of the name, so renaming it changes this text and the log line below.
  EXPECT_EQ(engine::Invoker::NameOf<&Probe::Tick>(), "invoke_test::Probe::Tick");
  Probe& probe = NewProbe();
  probe.Invoke<&Probe::Tock>(0);
  // Opened after the scheduling, so the line it finds is written when the call runs.
  engine::log::Capture capture;
  engine.Step({});
  EXPECT_TRUE(capture.Contains("invoke invoke_test::Probe::Tock"));
}

}  // namespace invoke_test
