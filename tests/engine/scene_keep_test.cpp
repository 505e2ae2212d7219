// Objects kept across a scene load: a kept root and its children move into
// the new scene with their components as they were, started once, still
// stepped; the rest of the old scene goes with it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/engine.h"

namespace {

// Loads a second scene over a first one and checks what came along. Scene 0 holds a kept root with
// a child, plus an unkept object; scene 1 holds one object of its own. Counter records how often
// its hooks ran and Holder carries plain data, so a component that was rebuilt or restarted would
// show in the numbers. The parameterised tests run once with the background load and once with the
// immediate one, both through LoadSecond.
class Counter : public engine::Component {
 public:
  int starts = 0;
  int updates = 0;
  int value = 0;
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};

// Holds data only, as the consent choices do.
class Holder : public engine::Component {
 public:
  int value = 0;
  bool TakesFrames() const override { return false; }
};

enum class Load { Async, Now };

struct KeepCase {
  const char* name;
  Load load;
};

const KeepCase kLoads[] = {{"InTheBackground", Load::Async}, {"AtOnce", Load::Now}};

class KeepAcrossLoads : public ::testing::TestWithParam<KeepCase> {
 protected:
  KeepAcrossLoads() {
    engine.scenes().Register(0, "First", [](engine::Scene& scene) {
      engine::GameObject& kept = scene.CreateObject("kept");
      kept.AddComponent<Counter>().value = 7;
      scene.CreateObject("child", &kept).AddComponent<Holder>().value = 9;
      scene.CreateObject("left").AddComponent<Counter>();
    });
    engine.scenes().Register(1, "Second", [](engine::Scene& scene) { scene.CreateObject("own"); });
    // Leaves scene 0 current with no frame stepped, so no Start has been counted when a test body
    // begins.
    engine.scenes().LoadNow(0);
  }

  // Loads scene 1 the row's way and steps a frame on it.
  void LoadSecond(Load load) {
    if (load == Load::Now) {
      engine.scenes().LoadNow(1);
    } else {
      const auto operation = engine.scenes().LoadAsync(1);
      // A background load advances as frames are stepped; the limit of 10 turns a load that does
      // not finish into a failure instead of an endless loop.
      for (int frame = 0; frame < 10 && !operation->isDone; ++frame) engine.Step({});
      ASSERT_TRUE(operation->isDone);
    }
    engine.Step({});
  }

  engine::GameObject& Root(const char* name) { return *engine.scene().Find(name); }

  engine::Engine engine{engine::Engine::Options{}};
};

TEST_P(KeepAcrossLoads, AKeptRootAndItsChildrenMoveIntoTheNewScene) {
  // Lets Start run in the old scene. A restart after the load would then make the count 2 instead
  // of 1.
  engine.Step({});
  engine.scenes().KeepAcrossLoads(Root("kept"));
  LoadSecond(GetParam().load);

  ASSERT_EQ(engine.scene().name(), "Second");
  EXPECT_EQ(engine.scene().Find("left"), nullptr);
  ASSERT_NE(engine.scene().Find("own"), nullptr);
  engine::GameObject* kept = engine.scene().Find("kept");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(&kept->scene(), &engine.scene());
  const Counter& counter = *kept->GetComponent<Counter>();
  EXPECT_EQ(counter.value, 7);
  EXPECT_EQ(counter.starts, 1) << "a kept component does not start again";
  // Taken as a baseline because the two kinds of load step different numbers of frames before this
  // point.
  const int updates = counter.updates;
  engine.Step({});
  EXPECT_EQ(counter.updates, updates + 1) << "a kept component is still stepped";
  engine::GameObject* child = engine.scene().Find("kept/child");
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(&child->scene(), &engine.scene());
  EXPECT_EQ(child->GetComponent<Holder>()->value, 9);
}

TEST_P(KeepAcrossLoads, AKeptObjectStaysKeptForTheLoadsAfter) {
  engine.scenes().KeepAcrossLoads(Root("kept"));
  LoadSecond(GetParam().load);
  // Scene 1 replaces itself here, with no second KeepAcrossLoads call: the mark must outlast the
  // first load.
  LoadSecond(GetParam().load);
  EXPECT_NE(engine.scene().Find("kept/child"), nullptr);
}

TEST_P(KeepAcrossLoads, AKeptObjectDestroyedBeforeTheLoadIsNotCarried) {
  engine.scenes().KeepAcrossLoads(Root("kept"));
  // No walk is running, so the object goes at once and the load must not follow a stale mark to
  // it.
  engine.scene().Destroy(Root("kept"));
  LoadSecond(GetParam().load);
  EXPECT_EQ(engine.scene().Find("kept"), nullptr);
  // The one root is scene 1's "own".
  EXPECT_EQ(engine.scene().roots().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Loads, KeepAcrossLoads, ::testing::ValuesIn(kLoads),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeepAcrossLoadsRefusal, AChildIsRefusedForItsParentWouldGo) {
  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& parent = engine.scene().CreateObject("parent");
  EXPECT_THROW(engine.scenes().KeepAcrossLoads(engine.scene().CreateObject("child", &parent)),
               std::invalid_argument);
}

}  // namespace
