// How tweens end early: by handle, by id, by object, by the object's
// destruction, and by the pool being full.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween_fixture.h"

namespace {

// Starts tweens on the fixture's engine, ends them in different ways, and steps frames past the
// time they would have finished. Callbacks count or record their runs, so a cancelled tween that
// still fires shows up as a wrong number. Counted supplies a ten-second tween for tests that need
// one still running when it is killed. The pool tests at the end mostly build a small engine of
// their own, so that it fills after a few tweens.
class TweenCancelTest : public TweenFixture {
 protected:
  // A long tween on the object that counts its completions.
  engine::Tween Counted(engine::GameObject& on, int& completions) {
    const engine::Tween tween = tweens.Scale(on, 2, 10);
    tweens.SetOnComplete(tween, [&completions] { ++completions; });
    return tween;
  }
};

TEST_F(TweenCancelTest, DelayedCallsRunOnceAndHaveDistinctPositiveIds) {
  std::vector<std::string> calls;
  const engine::Tween a = tweens.DelayedCall(0.5f, [&] { calls.push_back("a"); });
  const engine::Tween b = tweens.DelayedCall(0.2f, [&] { calls.push_back("b"); });
  EXPECT_GT(tweens.IdOf(a), 0);
  EXPECT_GT(tweens.IdOf(b), 0);
  EXPECT_NE(tweens.IdOf(a), tweens.IdOf(b));
  // Long enough for the 0.2 s call and too short for the 0.5 s one, so the order follows the
  // delays and not the order of starting.
  Frames(25);
  EXPECT_EQ(calls, std::vector<std::string>{"b"});
  Frames(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(TweenCancelTest, KillByIdCancelsAPendingCall) {
  int calls = 0;
  const int id = tweens.IdOf(tweens.DelayedCall(0.2f, [&] { ++calls; }));
  tweens.KillById(id);
  Frames(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenCancelTest, AnIdThatHasRunNeverReachesTheNextTweenInItsSlot) {
  int first = 0, second = 0;
  // With no delay the call runs in the next frame, which frees its slot for the tween started
  // after it.
  const engine::Tween ran = tweens.DelayedCall(0, [&] { ++first; });
  Frames(1);
  const engine::Tween next = tweens.DelayedCall(0.2f, [&] { ++second; });
  ASSERT_EQ(next.slot, ran.slot);  // the case that matters: the slot was reused
  // Both the old id and the old handle are tried: neither may cancel the later call, whose count
  // must still reach 1.
  tweens.KillById(tweens.IdOf(ran));
  tweens.Kill(ran);
  Frames(30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenCancelTest, KillByHandleRunsTheCompletionOnlyWhenAsked) {
  int quiet = 0, loud = 0;
  tweens.Kill(Counted(object, quiet));
  tweens.Kill(Counted(object, loud), true);
  // Outlasts the ten seconds: a tween still alive would raise quiet to 1, or loud to 2.
  Frames(700);
  EXPECT_EQ(quiet, 0);
  EXPECT_EQ(loud, 1);
}

TEST_F(TweenCancelTest, KillAllEndsEveryTweenOfThatObjectOnly) {
  engine::GameObject& other = scene.CreateObject("other");
  for (const bool fire : {false, true}) {
    SCOPED_TRACE(fire ? "firing completions" : "quietly");
    int mine = 0, theirs = 0;
    Counted(object, mine);
    Counted(object, mine);
    const engine::Tween untouched = Counted(other, theirs);
    tweens.KillAll(object, fire);
    // No frame is stepped in between, so the completions must run inside KillAll itself.
    EXPECT_EQ(mine, fire ? 2 : 0);
    EXPECT_EQ(tweens.activeCount(), 1u);
    EXPECT_TRUE(tweens.IsRunning(untouched));
    // Empties the pool, so that the second pass can expect a count of 1 again.
    tweens.Kill(untouched);
  }
}

TEST_F(TweenCancelTest, ACompletionRunByKillAllMayStartTheNextTweenOfThatObject) {
  engine::Tween rearmed;
  const engine::Tween pulse = tweens.Scale(object, 2, 1);
  // Starts a tween on the very object being cleared. KillAll must end what was running when it was
  // called and spare this one.
  tweens.SetOnComplete(pulse, [&] { rearmed = tweens.Scale(object, 1, 1); });
  tweens.KillAll(object, true);
  EXPECT_FALSE(tweens.IsRunning(pulse));
  EXPECT_TRUE(tweens.IsRunning(rearmed));
}

TEST_F(TweenCancelTest, CallbacksMayKillAndStartTweensInTheMiddleOfAStep) {
  engine::GameObject& other = scene.CreateObject("other");
  int killedCompletions = 0;
  // Started before the delayed call, and `after` behind it, so the kill in mid-step meets tweens
  // on both sides of the running callback.
  const engine::Tween before = Counted(object, killedCompletions);
  engine::Tween replacement;
  tweens.DelayedCall(0.1f, [&] {
    tweens.KillAll(object, false);
    // A duration of 0 still needs a step to finish; the extra frame below gives it one.
    replacement = tweens.Scale(object, 5, 0);
  });
  const engine::Tween after = Counted(object, killedCompletions);
  const engine::Tween bystander = tweens.Scale(other, 3, 10);
  Frames(10);
  EXPECT_FALSE(tweens.IsRunning(before));
  EXPECT_FALSE(tweens.IsRunning(after));
  EXPECT_TRUE(tweens.IsRunning(bystander));
  Frames(1);
  EXPECT_FALSE(tweens.IsRunning(replacement));
  EXPECT_EQ(object.transform().localScale.x, 5);
  EXPECT_EQ(killedCompletions, 0);
  // The bystander remains, as it belongs to the other object.
  EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(TweenCancelTest, ADestroyedObjectTakesItsTweensWithItAtOnce) {
  auto& image = object.AddComponent<engine::Image>();
  int completions = 0;
  Counted(object, completions);
  tweens.FadeImage(object, 0, 1);
  tweens.TintImages(object, {0, 0, 0, 1}, 1);
  // The setter holds a reference into the object's image. Naming the object as owner is what ends
  // this tween before that reference dangles.
  tweens.Value(&object, 0, 1, 1, [&image](float value) { image.color.g = value; });
  Frames(5);
  scene.Destroy(object);
  // Checked before another frame is stepped: all four tweens must go during the Destroy call.
  EXPECT_EQ(tweens.activeCount(), 0u);
  Frames(70);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenCancelTest, AnObjectDestroyedByACallbackIsLeftAloneOnceItGoes) {
  // The destroy waits for the end of the frame; later frames must not write
  // to the freed object or its child (the sanitizer build would catch it).
  scene.CreateObject("label", &object).AddComponent<engine::Text>();
  // The delay leaves a few frames in which the move and the tint already write to the object
  // before it is destroyed.
  tweens.DelayedCall(0.11f, [&] { scene.Destroy(object); });
  tweens.MoveX(object, 5, 1);
  tweens.TintTexts(object, {0, 0, 0, 1}, 1);
  Frames(7);
  EXPECT_EQ(scene.Find("target"), nullptr);
  EXPECT_EQ(tweens.activeCount(), 0u);
  Frames(60);
}

TEST_F(TweenCancelTest, ATintGoesOnWhenADescendantIsDestroyed) {
  engine::GameObject& child = scene.CreateObject("child", &object);
  child.AddComponent<engine::Image>();
  auto& image = object.AddComponent<engine::Image>();
  image.color = {1, 1, 1, 1};
  tweens.TintImages(object, {0, 0, 0, 1}, 1);
  Frames(10);
  scene.Destroy(child);
  // With the ten frames before, this takes the one-second tint to its end, so the parent's image
  // must hold the exact target colour.
  Frames(51);
  EXPECT_EQ(image.color, (engine::Color{0, 0, 0, 1}));
}

TEST_F(TweenCancelTest, TheGamesBudgetOf1600IsRefusedPastWithOneWarning) {
  ASSERT_EQ(tweens.capacity(), 1600u);
  int calls = 0;
  std::vector<engine::Tween> running;
  for (int i = 0; i < 1600; ++i) running.push_back(tweens.DelayedCall(1, [&] { ++calls; }));
  EXPECT_EQ(tweens.activeCount(), 1600u);

  engine::log::Capture capture;
  // Adds 1000 if it ever runs, which would stand out in the total checked at the end.
  const engine::Tween refused = tweens.DelayedCall(0, [&] { calls += 1000; });
  EXPECT_FALSE(refused.started());
  EXPECT_EQ(tweens.IdOf(refused), 0);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, engine::log::Level::Warning);
  EXPECT_TRUE(capture.Contains("1600"));

  // The running ones go on, and a freed slot takes a new tween.
  tweens.Kill(running.front());
  EXPECT_TRUE(tweens.DelayedCall(1, [&] { ++calls; }).started());
  Frames(70);
  // The killed call is missing and its replacement makes up for it: 1599 + 1 = 1600.
  EXPECT_EQ(calls, 1600);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(TweenCancelTest, ThePoolIsResizedKeepingWhatRunsButNeverUnderARunningTween) {
  engine::Engine small{{.tweenCapacity = 2}};
  engine::TweenEngine& pool = small.tweens();
  int calls = 0;
  pool.DelayedCall(0.5f, [&] { ++calls; });
  // The calls add 1, 10 and 100, so the digits of the total tell which of them ran.
  const int second = pool.IdOf(pool.DelayedCall(0.5f, [&] { calls += 10; }));
  // Grows the pool while two calls are waiting; both must keep their slots, and their ids must
  // stay valid.
  pool.SetCapacity(3);
  EXPECT_TRUE(pool.DelayedCall(0.5f, [&] { calls += 100; }).started());

  engine::log::Capture capture;
  EXPECT_FALSE(pool.DelayedCall(0.5f, [] {}).started());
  pool.SetCapacity(1);  // slots 1 and 2 are taken
  EXPECT_EQ(pool.capacity(), 3u);
  // One line for the refused call and one for the refused shrinking.
  EXPECT_EQ(capture.lines().size(), 2u);

  pool.KillById(second);
  for (int i = 0; i < 40; ++i) small.Step({});
  // 1 + 100: the first call lived through both resizes, the third used the added slot, and the
  // second was killed by its id.
  EXPECT_EQ(calls, 101);
}

TEST_F(TweenCancelTest, AFullPoolHasRoomForWhatACompletionStarts) {
  engine::Engine small{{.tweenCapacity = 1}};
  int chained = 0;
  // The outer call holds the single slot, so the slot has to be released before the callback runs,
  // or the inner call would be refused.
  small.tweens().DelayedCall(0, [&] { small.tweens().DelayedCall(0, [&] { ++chained; }); });
  engine::log::Capture capture;
  small.Step({});
  // The inner call was started during the first step and has run by the end of this one.
  small.Step({});
  EXPECT_EQ(chained, 1);
  EXPECT_TRUE(capture.lines().empty());
}

}  // namespace
