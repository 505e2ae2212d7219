// Display objects: numbers stored in 32 bits, the properties' edge cases, and
// buttons reporting to the registered controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "ui/display/fonts.h"
#include "ui/display/base_button.h"
#include "ui/display/button_controller.h"
#include "ui/display/markers.h"
#include "ui/util/util.h"
#include "support/canvas_fixture.h"

namespace {

using engine::PointerEvent;

class DisplayObjectsTest : public testing_support::CanvasFixture {
 protected:

  // Adds the rectangle before the component, so the object has one from the start.
  // RectangleIsLookedUpLazily builds its objects by hand because it needs one without. The scene
  // owns the object; the reference is only borrowed.
  template <class T>
  T& Make(const std::string& name = "obj") {
    engine::GameObject& object = scene.CreateObject(name, &canvas);
    object.transform().AddRect();
    return object.AddComponent<T>();
  }
};

struct Narrowed {
  double set;
  double got;  // the nearest 32-bit float, widened
};

// 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so it comes back as
// 16777216. 2.5 is exact and returns unchanged. The -0.0 row shows only that the value stays zero,
// since -0.0 and 0.0 compare equal.
const Narrowed kNarrowed[] = {
    {0.01, 0.009999999776482582}, {0.1, 0.10000000149011612}, {1.0 / 3, 0.3333333432674408},
    {-4.65, -4.650000095367432},  {1.99, 1.9900000095367432}, {16777217, 16777216},
    {2.5, 2.5},                   {-0.0, -0.0},
};

TEST_F(DisplayObjectsTest, NumbersAreStoredAs32BitFloats) {
  BaseObj& obj = Make<BaseObj>();
  for (const Narrowed& n : kNarrowed) {
    SCOPED_TRACE(n.set);
    obj.x(n.set);
    EXPECT_EQ(obj.x(), n.got);
    obj.y(n.set);
    EXPECT_EQ(obj.y(), n.got);
    obj.z(n.set);
    EXPECT_EQ(obj.z(), n.got);
    obj.scale(n.set);
    EXPECT_EQ(obj.scale(), n.got);
    obj.rotation(n.set);
    EXPECT_EQ(obj.rotation(), n.got);
  }
}

TEST_F(DisplayObjectsTest, XAndYWriteOneCoordinateOfTheAnchoredPosition) {
  BaseObj& obj = Make<BaseObj>();
  // Two different starting values show that each setter leaves the other coordinate alone.
  obj.gameObject().rectTransform()->anchoredPosition = {3, 4};
  obj.x(1);
  EXPECT_EQ(obj.gameObject().rectTransform()->anchoredPosition, (engine::Vec2{1, 4}));
  obj.y(2);
  EXPECT_EQ(obj.gameObject().rectTransform()->anchoredPosition, (engine::Vec2{1, 2}));
}

TEST_F(DisplayObjectsTest, ZWritesOnlyTheLocalZ) {
  BaseObj& obj = Make<BaseObj>();
  obj.x(1.5);
  obj.y(-2);
  obj.z(7);
  const engine::Vec3 local = obj.transform().localPosition();
  // All three numbers are exact in 32 bits, so they can be compared without a tolerance.
  EXPECT_EQ(local, (engine::Vec3{1.5f, -2, 7}));
  EXPECT_EQ(obj.x(), 1.5);
}

// The setter writes x and y alike and flattens z to 0. The getter reads x alone, so a scale of {3,
// 5, 1} reports 3.
TEST_F(DisplayObjectsTest, ScaleSetsZScaleToZero) {
  BaseObj& obj = Make<BaseObj>();
  obj.scale(2);
  EXPECT_EQ(obj.transform().localScale, (engine::Vec3{2, 2, 0}));
  EXPECT_EQ(obj.scale(), 2);
  obj.transform().localScale = {3, 5, 1};
  EXPECT_EQ(obj.scale(), 3);
}

// The parent's quarter turn makes the object's world rotation differ from its local one. The
// setter takes the world quaternion, replaces z and stores the result as the local rotation,
// without normalising it. Had it started from the local rotation, w would be 1 rather than 0.707.
TEST_F(DisplayObjectsTest, RotationIsAQuaternionComponentBuiltOnTheWorldRotation) {
  engine::GameObject& turned = scene.CreateObject("turned", &canvas);
  turned.transform().localRotation = engine::Quat::FromDegreesZ(90);
  engine::GameObject& object = scene.CreateObject("obj", &turned);
  object.transform().AddRect();
  BaseObj& obj = object.AddComponent<BaseObj>();
  obj.rotation(0.25);
  // x, y and w come from the world rotation (90° about z: w = cos 45°).
  const engine::Quat local = object.transform().localRotation;
  EXPECT_EQ(local.x, 0);
  EXPECT_EQ(local.y, 0);
  EXPECT_EQ(local.z, 0.25f);
  EXPECT_NEAR(local.w, 0.70710678f, 1e-6f);
  EXPECT_EQ(obj.rotation(), 0.25);
}

// The getter logs a complaint and returns 0 whatever the image holds, first 0.75 and later 0.3.
// Code that needs the real alpha has to read the image's colour.
TEST_F(DisplayObjectsTest, AlphaIsSetThroughTheTweensAndNeverReadBack) {
  BaseObj& obj = Make<BaseObj>();
  engine::Image& image = obj.gameObject().AddComponent<engine::Image>();
  image.color.a = 0.75f;
  engine::log::Capture capture;
  EXPECT_EQ(obj.alpha(), 0);
  EXPECT_EQ(capture.Count("Don't check alpha this way!"), 1);
  obj.alpha(0.3);
  // The value is written by a tween, so a frame has to run before the image is checked.
  engine.Step({});
  EXPECT_EQ(image.color.a, 0.3f);
  EXPECT_EQ(obj.alpha(), 0);
}

TEST_F(DisplayObjectsTest, ActiveIsTheObjectsOwnFlag) {
  engine::GameObject& holder = scene.CreateObject("holder", &canvas);
  engine::GameObject& object = scene.CreateObject("obj", &holder);
  BaseObj& obj = object.AddComponent<BaseObj>();
  // Only the parent is switched off, so active() still reports true. At the end the object's own
  // flag is on again while the hierarchy keeps it inactive.
  holder.SetActive(false);
  EXPECT_TRUE(obj.active());
  obj.active(false);
  EXPECT_FALSE(object.activeSelf());
  obj.active(true);
  EXPECT_TRUE(object.activeSelf());
  EXPECT_FALSE(object.activeInHierarchy());
}

TEST_F(DisplayObjectsTest, RectangleIsLookedUpLazily) {
  // Made without a rectangle, which is why trans() returns null until a number property creates
  // one.
  engine::GameObject& object = scene.CreateObject("plain", &canvas);
  BaseObj& obj = object.AddComponent<BaseObj>();
  EXPECT_EQ(obj._trans, nullptr);
  EXPECT_EQ(obj.trans(), nullptr);
  EXPECT_EQ(obj._trans, nullptr);  // trans does not fill the cache
  obj.x(2);                        // a number property does, making the rectangle it needs
  ASSERT_NE(obj._trans, nullptr);
  EXPECT_EQ(obj._trans, object.rectTransform());
  EXPECT_EQ(obj.trans(), object.rectTransform());
  EXPECT_EQ(object.rectTransform()->anchoredPosition.x, 2);

  engine::GameObject& ui = scene.CreateObject("ui", &canvas);
  engine::RectTransform& rect = ui.transform().AddRect();
  BaseObj& other = ui.AddComponent<BaseObj>();
  // SetTrans fills the cache by itself, here with a rectangle that already exists and without any
  // property being touched.
  other.SetTrans();
  EXPECT_EQ(other._trans, &rect);
}

TEST_F(DisplayObjectsTest, TxtWithoutATextComponent) {
  // Only the wrapper is added, so its txt pointer stays null. Reading then gives a placeholder
  // text, and writing logs a message and drops the new text.
  Txt& txt = Make<Txt>();
  engine::log::Capture capture;
  EXPECT_EQ(txt.text(), "TXT WAS NULL");
  txt.text("hello");
  EXPECT_EQ(capture.Count("SET TEXT BUT WAS NULL"), 1);
  EXPECT_EQ(txt.text(), "TXT WAS NULL");
  txt.SetStroke("000000", 0.5, 0.5);  // accepted, draws nothing
}

TEST_F(DisplayObjectsTest, TxtReadsAndWritesItsTextComponent) {
  Txt& txt = Make<Txt>();
  // The pointer is wired by hand, because adding the wrapper does not look for a text component.
  txt.txt = &txt.gameObject().AddComponent<engine::Text>();
  txt.text("$120");
  EXPECT_EQ(txt.txt->text, "$120");
  // Text outside ASCII has to come back byte for byte.
  txt.txt->text = "Привет";
  EXPECT_EQ(txt.text(), "Привет");
}

// Until a text is set, the button has no label and reports the word null. The first set creates a
// child label and later sets reuse it, so pointers to it stay valid.
TEST_F(DisplayObjectsTest, ButtonLabelIsMadeOnceOnFirstSet) {
  BaseButton& button = Make<BaseButton>("button");
  EXPECT_EQ(button.text(), "null");
  EXPECT_EQ(button.txt, nullptr);
  button.text("PLAY");
  ASSERT_NE(button.txt, nullptr);
  Txt* label = button.txt;
  button.text("AGAIN");
  EXPECT_EQ(button.txt, label);
  EXPECT_EQ(button.text(), "AGAIN");
  std::vector<Txt*> labels;
  button.gameObject().GetComponentsInChildren(labels);
  // Counting the labels would reveal a second one left behind by the later set, even if button.txt
  // still pointed to the first.
  EXPECT_EQ(labels.size(), 1u);

  EXPECT_EQ(label->gameObject().parent(), &button.gameObject());
  // The label is placed at y 0.01, which reads back widened from 32 bits.
  EXPECT_EQ(label->y(), 0.009999999776482582);
  const engine::Text& text = *label->txt;
  EXPECT_EQ(text.font, Fonts::Base);
  EXPECT_EQ(text.fontSize, 24);
  EXPECT_EQ(text.color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(text.alignment, engine::TextAlign::Center);
}

TEST_F(DisplayObjectsTest, MarkerComponents) {
  engine::GameObject& object = scene.CreateObject("marked");
  object.AddComponent<BaseGO>();
  ButtonAction& action = object.AddComponent<ButtonAction>();
  engine::log::Capture capture;
  action.HandleClick();
  EXPECT_EQ(capture.Count("I am alive!"), 1);
  EXPECT_EQ(GenericObj{}.savedX, 0);
}

// Buttons report to whichever controller is registered.
class Reports : public ButtonController {
 public:
  struct Report {
    std::string type;
    BaseButton* button;
    int id;
  };
  std::vector<Report> seen;
  // The type and id are copied at the moment of the report, so changing the button later does not
  // alter the record.
  void ButtonClick(const std::string& _type, BaseButton& _ref) override { seen.push_back({_type, &_ref, _ref.myID}); }
};

// The registered controller is a global pointer to a member of this fixture. The destructor body
// clears it before that member is destroyed, so the next test does not find a dangling pointer.
class ButtonRoutingTest : public DisplayObjectsTest {
 protected:
  ButtonRoutingTest() { ButtonController::registered = &reports; }
  ~ButtonRoutingTest() override { ButtonController::registered = nullptr; }

  BaseButton& Button(const std::string& type, float x) {
    // The button reaches 0.4 to each side of x, which the pointer positions in the tests below
    // rely on.
    BaseButton& button = Util::MakeButton(&canvas, type, "backBtn");  // 0.8 × 0.8
    button.x(x);
    button.y(0);
    return button;
  }
  void Step(std::vector<PointerEvent> input) {
    // Cleared before the frame, so seen holds the reports of this step alone.
    reports.seen.clear();
    engine.Step(input);
  }
  static PointerEvent Down(float x) { return {PointerEvent::Kind::Down, {x, 0}}; }
  static PointerEvent Up(float x) { return {PointerEvent::Kind::Up, {x, 0}}; }

  Reports reports;
};

TEST_F(ButtonRoutingTest, ReportsOnPressOrOnClickAsSet) {
  struct Case {
    bool useOnDown, touchable;
    int onPress, onClick;  // reports at the press, and at the release
    int pressed;           // reports of Press, as of a whole tap
  };
  const Case cases[] = {
      {false, true, 0, 1, 1},
      {false, false, 0, 1, 1},  // touchable is not consulted on a click
      {true, true, 1, 0, 1},
      {true, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "useOnDown " << c.useOnDown << ", touchable " << c.touchable);
    BaseButton& button = Button("haptics", 0);
    button.useOnDown = c.useOnDown;
    button.touchable = c.touchable;
    button.myID = 7;
    // Press at 0.3 and release at -0.3 both fall within the button's -0.4 to 0.4, so moving the
    // finger inside it still makes a click.
    Step({Down(0.3f)});
    EXPECT_EQ(static_cast<int>(reports.seen.size()), c.onPress);
    Step({Up(-0.3f)});
    ASSERT_EQ(static_cast<int>(reports.seen.size()), c.onClick);
    if (c.onClick) {
      EXPECT_EQ(reports.seen[0].type, "haptics");
      EXPECT_EQ(reports.seen[0].button, &button);
      EXPECT_EQ(reports.seen[0].id, 7);
    }
    // Press is called directly rather than through Step, so the list must be emptied by hand.
    reports.seen.clear();
    button.Press();
    ASSERT_EQ(static_cast<int>(reports.seen.size()), c.pressed);
    if (c.pressed) {
      EXPECT_EQ(reports.seen[0].button, &button);
    }
    // Each case puts its button at the same spot; one left over would lie under the next and could
    // take its input.
    scene.Destroy(button.gameObject());
  }
}

// The left button covers x -1.4 to -0.6 and the right one 0.6 to 1.4. A release on the other
// button, or at -3 on no button at all, gives no report.
TEST_F(ButtonRoutingTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  BaseButton& left = Button("left", -1);
  Button("right", 1);
  Step({Down(-1), Up(1)});
  EXPECT_TRUE(reports.seen.empty());
  Step({Down(-1), Up(-3)});
  EXPECT_TRUE(reports.seen.empty());
  // Events within one frame are handled in order, so three whole taps yield three reports.
  Step({Down(-1), Up(-1), Down(1), Up(1), Down(1), Up(1)});
  ASSERT_EQ(reports.seen.size(), 3u);
  EXPECT_EQ(reports.seen[0].button, &left);
  EXPECT_EQ(reports.seen[1].type, "right");
  EXPECT_EQ(reports.seen[2].type, "right");  // no debounce
}

// A button without a type is not filtered out; the controller receives the empty string and has to
// cope with it.
TEST_F(ButtonRoutingTest, ButtonWithAnEmptyTypeStillReports) {
  Button("", 0);
  Step({Down(0), Up(0)});
  ASSERT_EQ(reports.seen.size(), 1u);
  EXPECT_EQ(reports.seen[0].type, "");
}

}  // namespace
