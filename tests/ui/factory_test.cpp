// The display factories, the scroller and the on-screen logger. Sprite sizes
// are 0.005 units a pixel: backBtn 160 × 160 px, buttonBkgd 400 × 160,
// boss_7_0 200 × 120.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/canvas.h"
#include "engine/scene/layout.h"
#include "ui/display/fonts.h"
#include "ui/display/base_button.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"
#include "ui/widgets/logger.h"
#include "ui/widgets/scroller.h"
#include "support/canvas_fixture.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;

// Sizes are products of 32-bit floats, so they are compared with a small tolerance. The label
// tells which check failed, because the reported line is the one in this helper.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

Vec2 WorldXY(const engine::GameObject& object) {
  const engine::Vec3 p = object.transform().position();
  return {p.x, p.y};
}

class FactoryTest : public testing_support::CanvasFixture {
 protected:
  // A parent off the origin, to see that new objects keep their world place.
  engine::GameObject& panel = [this]() -> engine::GameObject& {
    // The initialiser runs after the base fixture is constructed, so scene and canvas are ready.
    // An object that took over the panel's place instead of keeping its own would show up at (1,
    // 2).
    engine::GameObject& object = scene.CreateObject("panel", &canvas);
    object.transform().AddRect().anchoredPosition = {1, 2};
    return object;
  }();
};

struct ButtonCase {
  const char* id;
  const char* sprite;
  Vec2 size;
};

// Sizes are pixels times 0.005: backBtn is 160 × 0.005 = 0.8 a side, and buttonBkgd is 2 by 0.8.
// Image, collider and button rectangle must all agree, otherwise the area that takes a press would
// differ from the picture.
TEST_F(FactoryTest, MakeButtonSizesItselfFromItsSprite) {
  const ButtonCase cases[] = {{"closeLogger", "backBtn", {0.8f, 0.8f}},
                              {"clearLogger", "buttonBkgd", {2, 0.8f}},
                              {"", "boss_7_0", {1, 0.6f}}};
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.sprite);
    BaseButton& button = Util::MakeButton(&panel, c.id, c.sprite);
    engine::GameObject& object = button.gameObject();
    EXPECT_EQ(object.name(), std::string("BaseButton::") + c.id);
    EXPECT_EQ(button.myType, c.id);
    EXPECT_EQ(object.parent(), &panel);
    ASSERT_NE(button.imgContainer, nullptr);
    EXPECT_EQ(button.imgContainer->name(), "ButtonImage");
    EXPECT_EQ(button.imgContainer->parent(), &object);
    ASSERT_NE(button._img, nullptr);
    EXPECT_EQ(button._img, button.imgContainer->GetComponent<engine::Image>());
    EXPECT_EQ(button._img->sprite, c.sprite);
    ExpectNear(button.imgContainer->rectTransform()->size(), c.size, "image size");
    ASSERT_NE(object.GetComponent<engine::BoxCollider>(), nullptr);
    ExpectNear(object.GetComponent<engine::BoxCollider>()->size, c.size, "collider size");
    ExpectNear(object.rectTransform()->size(), c.size, "button size");
    EXPECT_EQ(button.z(), 0);
    // Parenting keeps the world place: the panel sits at (1, 2), so an object at world (0, 0) is
    // offset by (-1, -2) from it.
    ExpectNear(WorldXY(object), {0, 0}, "world position");
    ExpectNear(WorldXY(*button.imgContainer), {0, 0}, "image world position");
    // The factory makes no label; that waits for the first text set on the button.
    EXPECT_EQ(button.text(), "null");
  }
}

TEST_F(FactoryTest, MakeImageShowsItsSpriteAtItsSize) {
  BaseObj& image = Util::MakeImage(&panel, "boss_7_0");
  // The object is named after its sprite, so several images of one sprite under a parent share a
  // name.
  EXPECT_EQ(image.gameObject().name(), "boss_7_0");
  EXPECT_EQ(image.gameObject().parent(), &panel);
  ASSERT_NE(image._img, nullptr);
  EXPECT_EQ(image._img->sprite, "boss_7_0");
  ExpectNear(image.gameObject().rectTransform()->size(), {1, 0.6f}, "size");
  ExpectNear(WorldXY(image.gameObject()), {0, 0}, "world position");
}

TEST_F(FactoryTest, MakeEmptyIsANamedContainer) {
  BaseObj& empty = Util::MakeEmpty(&panel, "TestHolder");
  EXPECT_EQ(empty.gameObject().name(), "TestHolder");
  EXPECT_EQ(empty.gameObject().parent(), &panel);
  EXPECT_NE(empty.gameObject().rectTransform(), nullptr);
  // The one component is the BaseObj itself. The rectangle checked above belongs to the transform
  // and is not counted.
  EXPECT_EQ(empty.gameObject().components().size(), 1u);
  EXPECT_EQ(panel.Find("TestHolder"), &empty.gameObject());
}

// The box is laid out in large units and shrunk: 294 × 54 at scale 0.01 covers 2.94 × 0.54 world
// units. The z scale of 0 matches what BaseObj's scale setter does.
TEST_F(FactoryTest, MakeTextLaysOutA294By54BoxAtScaleOneHundredth) {
  struct Case {
    int align;
    engine::TextAlign expected;
  };
  for (const Case c : {Case{514, engine::TextAlign::Center}, Case{257, engine::TextAlign::TopLeft},
                       Case{1028, engine::TextAlign::BottomRight}, Case{516, engine::TextAlign::Right}}) {
    SCOPED_TRACE(c.align);
    Txt& txt = Util::MakeText(&panel, std::string(Fonts::JP), 30, engine::Color{1, 0, 0, 0.5f}, c.align);
    engine::GameObject& object = txt.gameObject();
    EXPECT_EQ(object.name(), "Text");
    EXPECT_EQ(object.parent(), &panel);
    ASSERT_NE(txt.txt, nullptr);
    EXPECT_EQ(txt.txt, object.GetComponent<engine::Text>());
    ExpectNear(object.rectTransform()->size(), {294, 54}, "box");
    // Text is put at the panel's anchor, while MakeButton and MakeImage leave their objects at the
    // world origin.
    ExpectNear(object.rectTransform()->anchoredPosition, {0, 0}, "anchored position");
    EXPECT_EQ(object.transform().localScale, (engine::Vec3{0.01f, 0.01f, 0}));
    EXPECT_EQ(txt.z(), 0);
    EXPECT_EQ(txt.txt->font, Fonts::JP);
    EXPECT_EQ(txt.txt->fontSize, 30);
    EXPECT_TRUE(txt.txt->bold);
    EXPECT_TRUE(txt.txt->overflow);
    EXPECT_EQ(txt.txt->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(txt.txt->alignment, c.expected);
    EXPECT_EQ(txt.text(), "");
  }
}

// A 3 × 3 scroller at the centre of the canvas; content's top-left corner
// sits at (0, 1) from the scroller's centre.
class ScrollerTest : public FactoryTest {
 protected:
  // Starts out under the canvas; MakeScroller moves it under the scroller it builds.
  BaseObj& content = Util::MakeEmpty(&canvas, "content");

  Scroller& Make(const std::string& mode) {
    // The scroller is 3 units a side and centred, so it shows x and y from -1.5 to 1.5. The drag
    // tests depend on that placement.
    Scroller& scroller = Util::MakeScroller(&canvas, content, 3, 3, mode);
    scroller.x(0);
    scroller.y(0);
    return scroller;
  }
  engine::RectTransform& contentRect() { return *content.gameObject().rectTransform(); }
  engine::ScrollView& view(Scroller& scroller) { return *scroller.gameObject().GetComponent<engine::ScrollView>(); }
};

// The pictures are added before the scroller exists, yet the content measures nothing until a
// frame has run the layout. Ten rows of 0.6 then make it 6 high, and its width stays 0 because
// vertical mode sizes only the height.
TEST_F(ScrollerTest, IsBuiltAroundItsContent) {
  for (int i = 0; i < 10; ++i) Util::MakeImage(&content.gameObject(), "boss_7_0");
  Scroller& scroller = Make("vertical");
  engine::GameObject& object = scroller.gameObject();
  EXPECT_EQ(object.name(), "Scroller");
  EXPECT_EQ(object.parent(), &canvas);
  EXPECT_EQ(content.gameObject().parent(), &object);
  EXPECT_NE(object.GetComponent<engine::RectMask>(), nullptr);
  EXPECT_EQ(view(scroller).content, &contentRect());
  ExpectNear(object.rectTransform()->size(), {3, 3}, "scroller size");
  ExpectNear(contentRect().size(), {0, 0}, "content size before layout");
  ExpectNear(contentRect().anchoredPosition, {0, 1}, "content anchored position");
  // A pivot at the top-left corner makes the content grow right and down when the fitter resizes
  // it, so its first entry stays put.
  ExpectNear(contentRect().pivot, {0, 1}, "content pivot");
  EXPECT_EQ(scroller.z(), 0);
  // After a frame the fitter has sized the content to its ten 0.6-high rows.
  engine.Step({});
  ExpectNear(contentRect().size(), {0, 6}, "content size after layout");
}

struct ModeCase {
  const char* mode;
  Vec2 move;  // what ScrollBy(-2, 2) moves
};

class ScrollerModes : public ScrollerTest, public ::testing::WithParamInterface<ModeCase> {};

// The 10 × 10 content in a 3 × 3 view leaves 7 units of travel on each axis, more than the 2 asked
// for, so no limit can hide a wrong axis. ScrollBy returns the distance really moved, and the
// content's position must change by the same amount. A mode that is not recognised scrolls
// vertically.
TEST_P(ScrollerModes, ScrollOnlyAlongTheirAxis) {
  for (int i = 0; i < 10; ++i) Util::MakeImage(&content.gameObject(), "boss_7_0");
  Scroller& scroller = Make(GetParam().mode);
  engine.Step({});
  // Room to move both ways, so only the mode can stop one of them.
  contentRect().SetSize({10, 10});
  // Read after the resize, so that a shift caused by resizing would not count as scrolling.
  const Vec2 start = contentRect().anchoredPosition;
  ExpectNear(view(scroller).ScrollBy({-2, 2}), GetParam().move, "moved");
  ExpectNear(contentRect().anchoredPosition, start + GetParam().move, "content position");
}

// Test names may hold only letters, digits and underscores, and "anything else" contains a space.
// Four letters are enough to tell the modes apart: hori, vert and anyt.
INSTANTIATE_TEST_SUITE_P(Modes, ScrollerModes,
                         ::testing::Values(ModeCase{"horizontal", {-2, 0}}, ModeCase{"vertical", {0, 2}},
                                           ModeCase{"anything else", {0, 2}}),
                         [](const auto& test) { return std::string(test.param.mode).substr(0, 4); });

// The pointer travels from (0.5, 0.7) to (-0.5, 2), that is by (-1, 1.3). Only the x part is
// applied, taking the content from (0, 1) to (-1, 1).
TEST_F(ScrollerTest, HorizontalContentFollowsADrag) {
  for (int i = 0; i < 10; ++i) Util::MakeImage(&content.gameObject(), "boss_7_0");
  Make("horizontal");
  engine.Step({});
  ExpectNear(contentRect().size(), {10, 0}, "content size after layout");
  // The first picture covers x 0 … 1 and y 0.4 … 1 of the canvas.
  engine.Step({{PointerEvent::Kind::Down, {0.5f, 0.7f}},
               {PointerEvent::Kind::Move, {0.25f, 1.2f}},
               {PointerEvent::Kind::Move, {-0.5f, 2}}});
  ExpectNear(contentRect().anchoredPosition, {-1, 1}, "after dragging left and up");
  // The move comes after the release in the same frame, so it must no longer drag the content.
  engine.Step({{PointerEvent::Kind::Up, {-0.5f, 2}}, {PointerEvent::Kind::Move, {-2, 2}}});
  ExpectNear(contentRect().anchoredPosition, {-1, 1}, "after the release");
}

// Ten buttons of 0.8 make the content 8 high. The drag goes by (-1, 1) and moves it from y 1 to 2
// while x stays 0. It begins on a button, so a press that lands on an entry must still be able to
// scroll the list.
TEST_F(ScrollerTest, VerticalContentFollowsADrag) {
  for (int i = 0; i < 10; ++i) Util::MakeButton(&content.gameObject(), "entry", "backBtn");
  Make("vertical");
  engine.Step({});
  ExpectNear(contentRect().size(), {0, 8}, "content size after layout");
  // Zero-width content: press a button, whose picture hangs out to the right.
  engine.Step({{PointerEvent::Kind::Down, {0.4f, 0.6f}}, {PointerEvent::Kind::Move, {-0.6f, 1.6f}}});
  ExpectNear(contentRect().anchoredPosition, {0, 2}, "after dragging up and left");
}

class LoggerTest : public FactoryTest {
 protected:
  // The text has to exist before Setup, which adopts it as the logger's output instead of making
  // its own. The leftover words give Setup something to clear.
  LoggerTest() {
    Txt& text = Util::MakeText(&panel, std::string(Fonts::Base), 20, engine::Color{}, 257);
    text.text("left over");
    logger = &panel.AddComponent<Logger>();
    logger->Setup();
    shown = text.txt;
  }
  // The getters return doubles, narrowed here because Vec2 holds floats.
  static Vec2 At(BaseButton& button) { return {static_cast<float>(button.x()), static_cast<float>(button.y())}; }

  Logger* logger = nullptr;
  engine::Text* shown = nullptr;
};

// Setup leaves the panel switched off, so whoever wants to show the logger has to activate it.
TEST_F(LoggerTest, SetupBuildsTheHiddenEmptyPanel) {
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(logger->txt, shown);
  EXPECT_EQ(shown->text, "");
  // The fixture placed the panel at x 1, so the 0 shows that Setup moved it.
  EXPECT_EQ(logger->x(), 0);

  ASSERT_NE(logger->closeBtn, nullptr);
  EXPECT_EQ(logger->closeBtn->myType, "closeLogger");
  EXPECT_EQ(logger->closeBtn->_img->sprite, "backBtn");
  ExpectNear(At(*logger->closeBtn), {1.99f, -4.65f}, "close button");
  EXPECT_EQ(logger->closeBtn->z(), 0);
  // Both clear buttons share one type, so a controller that goes by type alone treats them the
  // same.
  for (BaseButton* clear : {logger->clearBtn, logger->clearBtn2}) {
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->myType, "clearLogger");
    EXPECT_EQ(clear->_img->sprite, "buttonBkgd");
    EXPECT_EQ(clear->gameObject().parent(), &panel);
  }
  EXPECT_EQ(logger->clearBtn->text(), "CLEAR");
  EXPECT_EQ(logger->clearBtn2->text(), "CLEAR 2");
  ExpectNear(At(*logger->clearBtn), {-1.31f, -4.56f}, "first clear button");
  ExpectNear(At(*logger->clearBtn2), {-1.31f, -3.56f}, "second clear button");

  // Two 3 × 3 scrollers: ten buttons down a column, ten pictures along a row.
  std::vector<Scroller*> scrollers;
  // The second argument includes inactive objects. Setup has hidden the panel, so a search without
  // it would come back empty. The column's scroller comes before the row's.
  panel.GetComponentsInChildren(scrollers, true);
  ASSERT_EQ(scrollers.size(), 2u);
  engine::GameObject* column = scrollers[0]->gameObject().Find("TestHolder");
  engine::GameObject* row = scrollers[1]->gameObject().Find("TestHolder2");
  ASSERT_NE(column, nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(scrollers[0]->gameObject().GetComponent<engine::ScrollView>()->vertical);
  EXPECT_FALSE(scrollers[0]->gameObject().GetComponent<engine::ScrollView>()->horizontal);
  EXPECT_TRUE(scrollers[1]->gameObject().GetComponent<engine::ScrollView>()->horizontal);
  EXPECT_FALSE(scrollers[1]->gameObject().GetComponent<engine::ScrollView>()->vertical);
  ExpectNear(scrollers[0]->gameObject().rectTransform()->size(), {3, 3}, "column scroller");
  ASSERT_EQ(column->children().size(), 10u);
  ASSERT_EQ(row->children().size(), 10u);
  // No frame has run since Setup, so these are the positions it assigned, before any layout.
  // Multiples of 1.5 are exact in 32 bits, which allows plain equality: the last button sits at y
  // -13.5 and the last picture at x 13.5.
  for (std::size_t i = 0; i < 10; ++i) {
    BaseButton* button = column->children()[i]->GetComponent<BaseButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->myType, "closeLogger");
    EXPECT_EQ(button->y(), -1.5 * static_cast<double>(i));
    EXPECT_EQ(button->x(), 0);
    BaseObj* picture = row->children()[i]->GetComponent<BaseObj>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->_img->sprite, "boss_7_0");
    EXPECT_EQ(picture->x(), 1.5 * static_cast<double>(i));
    EXPECT_EQ(picture->y(), 0);
  }
}

TEST_F(LoggerTest, AddStrAppendsLinesAndClearEmpties) {
  logger->AddStr("one");
  logger->AddStr("two");
  // Each line is preceded by its line break, so the text starts with one, and adding an empty
  // string still appends a blank line.
  EXPECT_EQ(shown->text, "\none\ntwo");
  logger->Clear();
  EXPECT_EQ(shown->text, "");
  logger->AddStr("");
  EXPECT_EQ(shown->text, "\n");
}

TEST_F(LoggerTest, AnimationCallbacks) {
  engine::log::Capture capture;
  // The completion callback throws the button to x 999, an unmistakable sign below that it has
  // run.
  logger->CompletedAnim();
  EXPECT_EQ(logger->clearBtn->x(), 999);
  EXPECT_EQ(capture.Count("COMPLETE FIRED"), 1);
  // The variant with a parameter puts the button at the x saved in the object it receives.
  logger->CompletedAnimParam(GenericObj{-2.25});
  EXPECT_EQ(logger->clearBtn->x(), -2.25);
  logger->OnUpdateAnim(0.5f);
  EXPECT_TRUE(capture.Contains("VALUE: 0.5"));

  // killAnim ends the clear button's tweens, running their completion.
  to move;
  // The target of 3 tells the outcomes apart: a tween that was just dropped would leave the button
  // at -2.25, and one that merely jumped to its end would leave it at 3. Only the completion gives
  // 999.
  move.x = 3;
  move.complete = [this] { logger->CompletedAnim(); };
  t::go(*logger->clearBtn, 1, move);
  // Drops the message from the direct call above, so the count of 1 belongs to killAnim alone.
  capture.Clear();
  logger->killAnim();
  EXPECT_EQ(logger->clearBtn->x(), 999);
  EXPECT_EQ(capture.Count("COMPLETE FIRED"), 1);
}

}  // namespace
