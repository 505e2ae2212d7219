// The scene tree: destroying during the per-frame walk is deferred, the
// destroyed object's later hooks never run, and activation gates the hooks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

// Compares the exact order of hooks with an expected list. An Actor appends its object's name and
// the hook to the vector this points at, then runs an optional callback, through which a test
// changes the tree from inside a hook. SceneTest aims the pointer at its own steps, and Frame
// clears them, steps the engine once and returns a copy. A result therefore covers one frame, and
// hooks that ran between two frames are dropped from it.
std::vector<std::string>* trail = nullptr;

class Actor : public engine::Component {
 public:
  // Run after the hook has been noted, so the trail shows the hook ahead of whatever its callback
  // causes.
  std::function<void(Actor&)> onUpdate, onStart, onDestroy;
  std::string payload = std::string(64, 'x');  // heap memory ASan watches

  void Start() override {
    Note("start");
    if (onStart) onStart(*this);
  }
  void Update() override {
    Note("update");
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    Note("destroy");
    if (onDestroy) onDestroy(*this);
  }

 private:
  void Note(const char* what) {
    if (trail) trail->push_back(gameObject().name() + " " + what);  // null while the fixture tears down
  }
};

// Only a Start: the frame walk lets it go after its first frame.
class StartOnly : public engine::Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() { trail = &steps; }
  // This body runs before the members are destroyed, so hooks called while the engine goes down
  // find a null trail and write nothing.
  ~SceneTest() override { trail = nullptr; }

  Actor& Add(const std::string& name, engine::GameObject* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<Actor>();
  }
  std::vector<std::string> Frame() {
    steps.clear();
    engine.Step({});
    return steps;
  }

  std::vector<std::string> steps;
  engine::Engine engine{engine::Engine::Options{}};
  // Bound from engine, so it has to be declared after it.
  engine::Scene& scene = engine.scene();
};

using Steps = std::vector<std::string>;

TEST_F(SceneTest, UpdateDestroyingAnotherAndItselfIsDeferredToTheEndOfTheFrame) {
  Actor& killer = Add("killer");
  Actor& victim = Add("victim");
  engine::GameObject* victimObject = &victim.gameObject();
  // Uses up the first frame, whose "start" entries would otherwise mix with the frame under test.
  Frame();
  killer.onUpdate = [victimObject](Actor& self) {
    engine::Scene& s = self.gameObject().scene();
    s.Destroy(*victimObject);
    s.Destroy(self.gameObject());
    // Both are still alive until the walk ends.
    self.payload += victimObject->name();
    EXPECT_TRUE(victimObject->destroyed());
    EXPECT_EQ(s.Find("victim"), nullptr);
  };
  // The victim gets no update although it is still in memory, and the two leave in the order they
  // were asked for.
  EXPECT_EQ(Frame(), (Steps{"killer update", "victim destroy", "killer destroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(Frame(), Steps{});
}

TEST_F(SceneTest, ChildrenOfAnObjectDestroyedDuringTheWalkGetNoMoreHooks) {
  Actor& killer = Add("killer");
  Actor& victim = Add("victim");
  Add("grandchild", &Add("child", &victim.gameObject()).gameObject());
  Frame();
  killer.onUpdate = [&victim](Actor& self) { self.gameObject().scene().Destroy(victim.gameObject()); };
  // Children go before their parent, so every OnDestroy still sees its parents.
  EXPECT_EQ(Frame(), (Steps{"killer update", "grandchild destroy", "child destroy", "victim destroy"}));
}

TEST_F(SceneTest, DestroyingAnEarlierObjectLetsItsFrameFinish) {
  Actor& early = Add("early");
  Actor& late = Add("late");
  Frame();
  late.onUpdate = [&early](Actor& self) {
    self.gameObject().scene().Destroy(early.gameObject());
    self.gameObject().scene().Destroy(early.gameObject());  // twice: still one OnDestroy
  };
  // The early object had its update before the request came, so that entry stays, and its destroy
  // follows the whole walk.
  EXPECT_EQ(Frame(), (Steps{"early update", "late update", "early destroy"}));
}

// Both asked for in one walk, in either order: the parent takes the child, and
// neither goes twice.
TEST_F(SceneTest, AParentAndItsChildDestroyedInOneWalkGoOnce) {
  for (const bool parentFirst : {true, false}) {
    SCOPED_TRACE(parentFirst ? "parent first" : "child first");
    Actor& killer = Add("killer");
    Actor& parent = Add("parent");
    Actor& child = Add("child", &parent.gameObject());
    Frame();
    killer.onUpdate = [&, parentFirst](Actor& self) {
      engine::Scene& s = self.gameObject().scene();
      s.Destroy((parentFirst ? parent : child).gameObject());
      s.Destroy((parentFirst ? child : parent).gameObject());
      // The killer removes itself too, so the second pass of the loop begins with an empty scene.
      s.Destroy(self.gameObject());
    };
    // One expected list serves both orders: a parent's destruction takes its children first, and a
    // child already gone is not taken again.
    EXPECT_EQ(Frame(), (Steps{"killer update", "child destroy", "parent destroy", "killer destroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
  }
}

// The flush runs outside the walk, so a hook's destroy is immediate: it may
// take an object that is still waiting in the same flush.
TEST_F(SceneTest, AnOnDestroyTakingAWaitingObjectLeavesNothingToDestroyAgain) {
  Actor& killer = Add("killer");
  Actor& first = Add("first");
  Actor& holder = Add("holder");
  Actor& waiting = Add("waiting", &holder.gameObject());
  Frame();
  // Runs inside the flush. Destroying the holder takes its child "waiting" with it, while the
  // flush still has its own request for "waiting" to deal with.
  first.onDestroy = [&holder](Actor& self) { self.gameObject().scene().Destroy(holder.gameObject()); };
  killer.onUpdate = [&](Actor& self) {
    self.gameObject().scene().Destroy(first.gameObject());
    self.gameObject().scene().Destroy(waiting.gameObject());
    // Drops the closure so that the next frame does not touch the freed actors. It is the last
    // statement because the assignment destroys the running closure and its captures.
    self.onUpdate = nullptr;
  };
  // The holder still gets its update, since nothing asks for its destruction until the flush;
  // "waiting" was marked before its turn and gets none.
  EXPECT_EQ(Frame(), (Steps{"killer update", "holder update", "first destroy", "waiting destroy", "holder destroy"}));
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_EQ(Frame(), Steps{"killer update"});
}

TEST_F(SceneTest, StartDestroyingItsObjectSkipsTheUpdate) {
  Actor& quitter = Add("quitter");
  quitter.onStart = [](Actor& self) { self.gameObject().scene().Destroy(self.gameObject()); };
  Add("other");
  // The destroy in Start is deferred like any other made in a walk, so "other" runs its whole
  // frame before the quitter's OnDestroy.
  EXPECT_EQ(Frame(), (Steps{"quitter start", "other start", "other update", "quitter destroy"}));
}

TEST_F(SceneTest, ObjectsAndComponentsAddedDuringAWalkStartNextFrame) {
  Actor& maker = Add("maker");
  maker.onUpdate = [](Actor& self) {
    engine::Scene& s = self.gameObject().scene();
    s.CreateObject("made").AddComponent<Actor>();
    self.gameObject().AddComponent<Actor>();
    self.onUpdate = nullptr;
  };
  EXPECT_EQ(Frame(), (Steps{"maker start", "maker update"}));
  // Components run in the order they were added, not grouped by object: the maker's second Actor
  // comes after the one on "made", which was created first.
  EXPECT_EQ(Frame(), (Steps{"maker update", "made start", "made update", "maker start", "maker update"}));
}

TEST_F(SceneTest, DestroyOutsideAWalkIsImmediate) {
  Actor& parent = Add("parent");
  Add("child", &parent.gameObject());
  steps.clear();
  scene.Destroy(parent.gameObject());
  EXPECT_EQ(steps, (Steps{"child destroy", "parent destroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, InactiveObjectsAndTheirChildrenGetNoHooksUntilActivated) {
  Actor& parent = Add("parent");
  Add("child", &parent.gameObject());
  Actor& disabled = Add("disabled");
  // Set before the first frame, so this actor has no start either, and it is still absent from the
  // last list, after the parent is activated.
  disabled.enabled = false;
  parent.gameObject().SetActive(false);
  EXPECT_EQ(Frame(), Steps{});
  EXPECT_FALSE(parent.gameObject().scene().Find("parent/child")->activeInHierarchy());
  // Hiding a parent leaves the child's own flag alone, which is why activating the parent alone
  // brings the child back.
  EXPECT_TRUE(parent.gameObject().scene().Find("parent/child")->activeSelf());
  parent.gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Steps{"parent start", "parent update", "child start", "child update"}));
}

TEST_F(SceneTest, ActivityChangesApplyAtOnceEvenWithinTheFrame) {
  Actor& first = Add("first");
  Actor& second = Add("second");
  engine::GameObject& shelf = scene.CreateObject("shelf");
  shelf.SetActive(false);
  Frame();
  // Applies while the walk is under way: the second actor's turn comes later in this frame and is
  // skipped.
  first.onUpdate = [&](Actor&) { second.gameObject().SetActive(false); };
  EXPECT_EQ(Frame(), Steps{"first update"});
  first.onUpdate = nullptr;
  second.gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Steps{"first update", "second update"}));
  // Moving under a hidden shelf silences the actor without touching its own flag, so showing the
  // shelf below is enough to bring it back.
  second.gameObject().SetParent(&shelf);
  EXPECT_EQ(Frame(), Steps{"first update"});
  shelf.SetActive(true);
  EXPECT_EQ(Frame(), (Steps{"first update", "second update"}));
  // A null parent makes it a root again, out of reach of the shelf's flag.
  second.gameObject().SetParent(nullptr);
  shelf.SetActive(false);
  EXPECT_EQ(Frame(), (Steps{"first update", "second update"}));
}

TEST_F(SceneTest, ComponentsWithoutAnUpdateStartOnceWhenTheyFirstCountAndNeverAgain) {
  StartOnly& hidden = scene.CreateObject("hidden").AddComponent<StartOnly>();
  StartOnly& disabled = scene.CreateObject("disabled").AddComponent<StartOnly>();
  hidden.gameObject().SetActive(false);
  disabled.enabled = false;
  Add("neighbour");
  // Neither part may start here: one sits on an inactive object, the other is disabled itself.
  Frame();
  EXPECT_EQ(hidden.starts + disabled.starts, 0);
  hidden.gameObject().SetActive(true);
  disabled.enabled = true;
  // StartOnly writes nothing to the trail, so its starts are read from the counters below.
  EXPECT_EQ(Frame(), Steps{"neighbour update"});
  EXPECT_EQ(hidden.starts, 1);
  EXPECT_EQ(disabled.starts, 1);
  // A part that has started must not start again when its object is hidden and shown.
  hidden.gameObject().SetActive(false);
  Frame();
  hidden.gameObject().SetActive(true);
  EXPECT_EQ(Frame(), Steps{"neighbour update"});
  EXPECT_EQ(hidden.starts, 1);
  // The part has had its Start and has no Update; destroying its object must leave the neighbour's
  // frames as they were.
  scene.Destroy(hidden.gameObject());
  EXPECT_EQ(Frame(), Steps{"neighbour update"});
}

TEST_F(SceneTest, FindWalksPathsAndSkipsDestroyedObjects) {
  engine::GameObject& a = scene.CreateObject("a");
  engine::GameObject& b1 = scene.CreateObject("b", &a);
  engine::GameObject& b2 = scene.CreateObject("b", &a);
  engine::GameObject& c = scene.CreateObject("c", &b2);
  EXPECT_EQ(scene.Find("a"), &a);
  EXPECT_EQ(scene.Find("a/b"), &b1);
  EXPECT_EQ(scene.Find("a/b/c"), &c);  // the first "b" has no "c"
  EXPECT_EQ(a.Find("b/c"), &c);
  EXPECT_EQ(scene.Find("b"), nullptr);
  EXPECT_EQ(scene.Find("a/x"), nullptr);
  // Opens a walk by hand, so the Destroy below marks b1 but leaves it in the tree, and Find has to
  // skip it.
  scene.BeginWalk();
  scene.Destroy(b1);
  EXPECT_EQ(scene.Find("a/b"), &b2);
  // Closing the walk carries out the waiting destroy, which leaves b2 as the sole child.
  scene.EndWalk();
  EXPECT_EQ(a.children().size(), 1u);
}

TEST_F(SceneTest, ReparentingRefusesCycles) {
  engine::GameObject& a = scene.CreateObject("a");
  engine::GameObject& b = scene.CreateObject("b", &a);
  // The request is ignored without an exception: a stays a root and b stays its child.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  b.SetParent(nullptr);
  EXPECT_EQ(scene.roots().size(), 2u);
  EXPECT_TRUE(a.children().empty());
}

// What a hook does to the tree applies to the rest of the same walk, and to every frame after.
TEST_F(SceneTest, TreeChangesByAHookApplyToTheRestOfTheWalk) {
  struct Case {
    const char* what;
    std::function<void(engine::Scene&)> change;
    // The hooks expected in the frame of the change and in the one after. A shown object starts in
    // the same frame, since its part was already in the scene, while a newly added part waits for
    // the next.
    Steps frame, next;
  };
  const Steps all = {"first update", "second update", "shelved update"};
  const Case cases[] = {
      {"activate a hidden object", [](engine::Scene& s) { s.Find("hidden")->SetActive(true); },
       {"first update", "second update", "hidden start", "hidden update"},
       {"first update", "second update", "hidden update"}},
      {"activate a hidden parent", [](engine::Scene& s) { s.Find("shelf")->SetActive(true); },
       {"first update", "second update", "shelved start", "shelved update"},
       {"first update", "second update", "shelved update"}},
      {"hide a later object", [](engine::Scene& s) { s.Find("second")->SetActive(false); },
       {"first update"}, {"first update"}},
      {"destroy a later object", [](engine::Scene& s) { s.Destroy(*s.Find("second")); },
       {"first update", "second destroy"}, {"first update"}},
      {"move a later object under a hidden parent",
       [](engine::Scene& s) { s.Find("second")->SetParent(s.Find("shelf")); },
       {"first update"},
       {"first update"}},
      {"move a hidden object out of its parent",
       [](engine::Scene& s) { s.Find("shelf/shelved")->SetParent(nullptr); },
       {"first update", "second update", "shelved start", "shelved update"},
       {"first update", "second update", "shelved update"}},
      {"add a part to a later object",
       [](engine::Scene& s) { s.Find("second")->AddComponent<Actor>(); },
       {"first update", "second update"},
       {"first update", "second update", "second start", "second update"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Created first, so its hook runs ahead of the others and the change can still affect their
    // turns in that walk.
    Actor& first = Add("first");
    Add("second");
    Add("hidden").gameObject().SetActive(false);
    engine::GameObject& shelf = scene.CreateObject("shelf");
    Add("shelved", &shelf);
    shelf.SetActive(false);
    // Starts "first" and "second"; the two hidden actors stay unstarted, which is why some rows
    // expect a "start" when they are shown.
    Frame();
    first.onUpdate = [&](Actor& self) {
      test.change(scene);
      // The change is made once; the following frame then shows what lasts of it.
      self.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), test.frame);
    EXPECT_EQ(Frame(), test.next);
    // Takes along whatever is under the shelf at this point: "shelved" unless its row moved it
    // out, and "second" in the row that moved it in.
    scene.Destroy(shelf);
    for (const char* name : {"first", "second", "hidden", "shelved"})
      if (engine::GameObject* left = scene.Find(name)) scene.Destroy(*left);
    // Stops the test here, because objects left over would add hooks to the next row's lists.
    ASSERT_EQ(scene.objectCount(), 0u);
  }
}

// Between frames parts come and go by the dozen: those left keep their order, new ones come last.
TEST_F(SceneTest, PartsKeepTheirOrderWhileOthersComeAndGo) {
  std::vector<Actor*> actors;
  for (int i = 0; i < 40; ++i) actors.push_back(&Add("a" + std::to_string(i)));
  Frame();
  // Created before "late" so that the hidden actor's place in the order lies between the numbered
  // actors and the late ones.
  engine::GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  Add("unseen", &hidden);
  Steps expected;
  // Keeps the actors 3, 7 and so on up to 39, ten in all, and destroys the other thirty between
  // two frames.
  for (int i = 0; i < 40; ++i)
    if (i % 4 == 3) expected.push_back("a" + std::to_string(i) + " update");
    else scene.Destroy(actors[static_cast<std::size_t>(i)]->gameObject());
  Actor& late = Add("late");
  // A second Actor on the same object writes the same text, so the late entries come in pairs.
  late.gameObject().AddComponent<Actor>();
  expected.insert(expected.end(), {"late start", "late update", "late start", "late update"});
  EXPECT_EQ(Frame(), expected);
  // Drops the four late entries, two starts and two updates, to put back the two updates of an
  // ordinary frame.
  expected.resize(expected.size() - 4);
  expected.insert(expected.end(), {"late update", "late update"});
  EXPECT_EQ(Frame(), expected);
  hidden.SetActive(true);
  // Two places from the end is just before the late pair: an actor shown later keeps the place it
  // was added at and does not move to the back.
  expected.insert(expected.end() - 2, {"unseen start", "unseen update"});
  EXPECT_EQ(Frame(), expected);
}

// Parts that need no more frames leave the walk after their first; the rest keep their order.
TEST_F(SceneTest, PartsDoneWithFramesLeaveTheRestInOrder) {
  Steps expected;
  std::vector<StartOnly*> done;
  for (int i = 0; i < 20; ++i) {
    const std::string name = "a" + std::to_string(i);
    Actor& actor = Add(name);
    // Sits on the same object after its Actor, so parts that leave and parts that stay alternate
    // through the list.
    done.push_back(&actor.gameObject().AddComponent<StartOnly>());
    expected.push_back(name + " update");
  }
  // Not compared, as it holds the starts; the parts without an Update are done after it.
  Frame();
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Frame(), expected);
  for (const StartOnly* part : done) EXPECT_EQ(part->starts, 1);
}

}  // namespace
