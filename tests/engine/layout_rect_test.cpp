// Layout rectangles: where anchors, pivot, anchored position and size put an
// object, worked out by hand against a parent 10 × 20 units wide and high.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/layout.h"

namespace {

using engine::Vec2;

// Builds small hierarchies on a bare engine, sets anchors, pivots and sizes, and compares the
// resulting places with numbers worked out by hand. Local positions count from the parent's pivot
// with y pointing up, so the same anchors give other numbers under another parent pivot. Rectangle
// values are read straight after the fields are written, without a step; groups are placed by
// Arrange, and the fitter is run through Step. The group and scroll view fixtures build on the
// same parent helper.
class LayoutRectTest : public ::testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();

  engine::GameObject& Parent(Vec2 size, Vec2 pivot) {
    engine::GameObject& parent = scene.CreateObject("parent");
    engine::RectTransform& rect = parent.transform().AddRect();
    // The parent is a root, so its sizeDelta is its actual size.
    rect.sizeDelta = size;
    rect.pivot = pivot;
    // Puts the parent's pivot at the world origin, which lets a child's world and local positions
    // be compared with the same numbers.
    rect.anchoredPosition = {0, 0};
    return parent;
  }
};

// Compares with a small tolerance, since the positions come out of float arithmetic; what names
// the value in a failure message.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

struct RectCase {
  const char* name;
  Vec2 parentPivot;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // The parent's lower corner, plus the point that lies at the pivot's fraction between the two
  // anchors, scaled by the parent's size, plus anchoredPosition. For "left half" x is -5 + 0.5 ×
  // 0.5 × 10 + 0 = -2.5.
  Vec2 local;  // pivot position in the parent's units
  // size is the anchor span times the parent's size plus sizeDelta: with the margin, 10 - 2 = 8
  // and 20 - 4 = 16. The corners count from the child's own pivot: rectMin is -pivot × size and
  // rectMax is (1 - pivot) × size, so a (0, 1) pivot on 10 × 20 gives (0, -20) and (10, 0).
  Vec2 size, rectMin, rectMax;
};

// Parent 10 × 20: with a centred pivot its rectangle runs from (-5, -10) to (5, 10).
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 2}, {1, 2},
     {1, 2}, {2, 2}, {-1, -1}, {1, 1}},
    {"bottom-left anchor and pivot", {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {2, 4}, {1, 1},
     {-4, -9}, {2, 4}, {0, 0}, {2, 4}},
    {"top-right anchor and pivot", {0.5f, 0.5f}, {1, 1}, {1, 1}, {1, 1}, {2, 4}, {-1, -1},
     {4, 9}, {2, 4}, {-2, -4}, {0, 0}},
    {"top-left anchor, centred pivot", {0.5f, 0.5f}, {0, 1}, {0, 1}, {0.5f, 0.5f}, {3, 1}, {2, -1},
     {-3, 9}, {3, 1}, {-1.5f, -0.5f}, {1.5f, 0.5f}},
    {"stretched both ways with a margin", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-2, -4}, {0, 0},
     {0, 0}, {8, 16}, {-4, -8}, {4, 8}},
    {"stretched, top-left pivot", {0.5f, 0.5f}, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0},
     {-5, 10}, {10, 20}, {0, -20}, {10, 0}},
    {"stretched across, bottom pivot", {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {-4, 3}, {0, 2},
     {0, 2}, {6, 3}, {-3, 0}, {3, 3}},
    {"left half", {0.5f, 0.5f}, {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0},
     {-2.5f, 0}, {5, 20}, {-2.5f, -10}, {2.5f, 10}},
    {"parent pivot bottom-left", {0, 0}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0},
     {5, 10}, {1, 1}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
    {"parent pivot top-right, child bottom-left", {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0.5f, 0.5f},
     {-9.5f, -19.5f}, {1, 1}, {0, 0}, {1, 1}},
};

// Joins the fixture with the case table, so the tests below run once per row with a new engine.
class RectTable : public LayoutRectTest, public ::testing::WithParamInterface<RectCase> {
 protected:
  // The case's child under a 10 × 20 parent, anchored and sized but not yet placed.
  engine::GameObject& Child(const RectCase& c) {
    engine::GameObject& child = scene.CreateObject("child", &Parent({10, 20}, c.parentPivot));
    engine::RectTransform& rect = child.transform().AddRect();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.sizeDelta = c.sizeDelta;
    return child;
  }
};

TEST_P(RectTable, PlacesAndSizesTheRectangle) {
  const RectCase& c = GetParam();
  engine::GameObject& child = Child(c);
  engine::RectTransform& rect = *child.rectTransform();
  // Set last, after anchors, pivot and size, so that it is measured from the final anchor
  // reference.
  rect.anchoredPosition = c.anchoredPosition;

  const engine::Vec3 local = child.transform().localPosition();
  ExpectNear({local.x, local.y}, c.local, "local position");
  ExpectNear(rect.size(), c.size, "size");
  ExpectNear(rect.rectMin(), c.rectMin, "rect min");
  ExpectNear(rect.rectMax(), c.rectMax, "rect max");
  // The parent sits at the origin unscaled, so world and local agree.
  const engine::Vec3 world = child.transform().position();
  ExpectNear({world.x, world.y}, c.local, "world position");
}

// The reverse of the test above: a local position goes in and the anchored position that yields it
// comes out, with the anchors untouched.
TEST_P(RectTable, LocalPositionWritesTheAnchoredPosition) {
  const RectCase& c = GetParam();
  engine::GameObject& child = Child(c);
  engine::RectTransform& rect = *child.rectTransform();

  child.transform().SetLocalPosition({7, -3, 0.5f});
  // The anchor reference point is the local position of anchoredPosition (0, 0).
  const Vec2 reference = c.local - c.anchoredPosition;
  // For the bottom-left case the reference is (-4, -9) - (1, 1) = (-5, -10), so the anchored
  // position becomes (7 + 5, -3 + 10) = (12, 7).
  ExpectNear(rect.anchoredPosition, Vec2{7 - reference.x, -3 - reference.y}, "anchored position");
  // Anchors work in x and y only; z passes through as given.
  EXPECT_FLOAT_EQ(child.transform().localPosition().z, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RectTable, ::testing::ValuesIn(kRectCases),
                         [](const auto& test) {
                           std::string name = test.param.name;
                           // GoogleTest does not accept spaces, commas or hyphens in a parameter
                           // name, so they become underscores. Two case names that differ only in
                           // such characters would collide.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST_F(LayoutRectTest, SetSizeAccountsForStretchedAnchors) {
  engine::GameObject& parent = Parent({10, 20}, {0.5f, 0.5f});
  engine::GameObject& child = scene.CreateObject("child", &parent);
  engine::RectTransform& rect = child.transform().AddRect();
  rect.anchorMin = {0, 0.25f};
  rect.anchorMax = {1, 0.75f};
  // SetSize works out the sizeDelta that gives this size: 3 - 1 × 10 = -7 across, and 4 - 0.5 × 20
  // = -6 up, because the anchors span half the height.
  rect.SetSize({3, 4});
  ExpectNear(rect.sizeDelta, {-7, -6}, "size delta");
  ExpectNear(rect.size(), {3, 4}, "size");
  // Growing the parent grows a stretched child with it.
  parent.rectTransform()->sizeDelta = {20, 40};
  // sizeDelta stays at (-7, -6) while the span grows: 20 - 7 = 13 and 0.5 × 40 - 6 = 14.
  ExpectNear(rect.size(), {13, 14}, "size after the parent grew");
}

TEST_F(LayoutRectTest, RootRectangleIsItsSizeDeltaAroundTheAnchoredPosition) {
  engine::GameObject& root = scene.CreateObject("root");
  engine::RectTransform& rect = root.transform().AddRect();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};  // nothing to stretch over
  rect.sizeDelta = {4, 2};
  rect.anchoredPosition = {1, -1};
  // Without a parent the anchor span adds nothing, so the full 0 to 1 anchors leave the size at
  // sizeDelta.
  ExpectNear(rect.size(), {4, 2}, "size");
  const engine::Vec3 local = root.transform().localPosition();
  ExpectNear({local.x, local.y}, {1, -1}, "position");
}

TEST_F(LayoutRectTest, NestedRectanglesCompose) {
  // Grandparent 10 × 20 at (1, 2), scaled 2; parent stretched with a 1-unit
  // margin (8 × 18), pivot bottom-left; child in the parent's top-right corner.
  engine::GameObject& grand = Parent({10, 20}, {0.5f, 0.5f});
  grand.rectTransform()->anchoredPosition = {1, 2};
  // Scale affects the world position below but not the sizes, which stay in unscaled local units.
  grand.transform().localScale = {2, 2, 1};
  engine::GameObject& parent = scene.CreateObject("middle", &grand);
  engine::RectTransform& middle = parent.transform().AddRect();
  middle.anchorMin = {0, 0};
  middle.anchorMax = {1, 1};
  middle.sizeDelta = {-2, -2};
  middle.pivot = {0, 0};
  middle.anchoredPosition = {1, 1};
  engine::GameObject& child = scene.CreateObject("child", &parent);
  engine::RectTransform& inner = child.transform().AddRect();
  inner.anchorMin = inner.anchorMax = inner.pivot = {1, 1};
  inner.sizeDelta = {2, 2};
  inner.anchoredPosition = {0, 0};  // a new rectangle keeps the old position otherwise

  // 10 - 2 and 20 - 2; the grandparent's scale of 2 does not enter.
  ExpectNear(middle.size(), {8, 18}, "middle size");
  const engine::Vec3 middleLocal = parent.transform().localPosition();
  // The grandparent's bottom-left corner (-5, -10) plus the anchored position (1, 1), as the pivot
  // sits in that corner.
  ExpectNear({middleLocal.x, middleLocal.y}, {-4, -9}, "middle local");
  const engine::Vec3 childLocal = child.transform().localPosition();
  // With its pivot at the bottom left, middle's rectangle runs from (0, 0) to (8, 18), so its
  // top-right corner is (8, 18).
  ExpectNear({childLocal.x, childLocal.y}, {8, 18}, "child local");
  // World: (1, 2) + 2 × ((-4, -9) + (8, 18)) = (9, 20).
  const engine::Vec3 world = child.transform().position();
  ExpectNear({world.x, world.y}, {9, 20}, "child world");

  // A stretched grandchild of stretched parents: left half of 8 × 18.
  engine::GameObject& half = scene.CreateObject("half", &parent);
  engine::RectTransform& halfRect = half.transform().AddRect();
  halfRect.anchorMin = {0, 0};
  halfRect.anchorMax = {0.5f, 1};
  halfRect.sizeDelta = {0, 0};
  halfRect.anchoredPosition = {0, 0};
  ExpectNear(halfRect.size(), {4, 18}, "half size");
  const engine::Vec3 halfLocal = half.transform().localPosition();
  // The centre of the left half: 0.25 × 8 = 2 and 0.5 × 18 = 9, counted from middle's bottom-left
  // pivot.
  ExpectNear({halfLocal.x, halfLocal.y}, {2, 9}, "half local");
}

TEST_F(LayoutRectTest, AddingARectangleKeepsThePosition) {
  engine::GameObject& parent = Parent({10, 20}, {0, 0});
  engine::GameObject& child = scene.CreateObject("child", &parent);
  // Placed while it has no rectangle yet, so this is a plain position that AddRect then has to
  // express through anchors.
  child.transform().SetLocalPosition({3, 4, 5});
  engine::RectTransform& rect = child.transform().AddRect();
  const engine::Vec3 local = child.transform().localPosition();
  EXPECT_FLOAT_EQ(local.x, 3);
  EXPECT_FLOAT_EQ(local.y, 4);
  EXPECT_FLOAT_EQ(local.z, 5);
  // Centre anchors of a parent with a bottom-left pivot sit at (5, 10).
  ExpectNear(rect.anchoredPosition, {-2, -6}, "anchored position");
}

TEST_F(LayoutRectTest, ReparentingKeepsTheWorldPlace) {
  engine::GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({2, 3, 0});
  parent.transform().localScale = {2, 4, 1};
  engine::GameObject& child = scene.CreateObject("child");
  child.transform().SetLocalPosition({4, 7, 0});
  // Rewrites the child's local position and scale so that its world place stays the same. The
  // parent's transform has to be final before this call.
  child.SetParent(&parent);
  const engine::Vec3 local = child.transform().localPosition();
  EXPECT_FLOAT_EQ(local.x, 1);  // (4 - 2) / 2
  EXPECT_FLOAT_EQ(local.y, 1);  // (7 - 3) / 4
  // The child's scale of 1 is divided by the parent's 2 and 4, which cancels the parent's scale.
  EXPECT_FLOAT_EQ(child.transform().localScale.x, 0.5f);
  EXPECT_FLOAT_EQ(child.transform().localScale.y, 0.25f);
  const engine::Vec3 world = child.transform().position();
  EXPECT_FLOAT_EQ(world.x, 4);
  EXPECT_FLOAT_EQ(world.y, 7);
}

// Layout groups stack children from the top-left corner of a 4 × 4 parent
// whose rectangle runs from (-2, -2) to (2, 2).
class LayoutGroupTest : public LayoutRectTest {
 protected:
  // Initialised by a call to the base fixture's helper, which works because the base class and its
  // scene are built first.
  engine::GameObject& group = Parent({4, 4}, {0.5f, 0.5f});

  // Children join in call order, which is also the order in which the group stacks them.
  engine::GameObject& Child(Vec2 size) {
    engine::GameObject& child = scene.CreateObject("item", &group);
    child.transform().AddRect().sizeDelta = size;
    return child;
  }
  // Gives the pivot's position, not a corner: with a centred pivot it lies half a size away from
  // the corner that the group aligned.
  static Vec2 At(const engine::GameObject& object) {
    const engine::Vec3 p = object.transform().localPosition();
    return {p.x, p.y};
  }
};

TEST_F(LayoutGroupTest, VerticalStacksDownward) {
  auto& layout = group.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutGroup::Axis::Vertical;
  engine::GameObject& first = Child({1, 1});
  engine::GameObject& hidden = Child({5, 5});
  // An inactive child takes no room: neither the place of second nor the preferred size reflects
  // its 5 × 5.
  hidden.SetActive(false);
  engine::GameObject& second = Child({2, 1});
  layout.Arrange();
  // The corner at (-2, 2) moved half a size right and down.
  ExpectNear(At(first), {-1.5f, 1.5f}, "first");
  // Its top is 1 below the group's, at y = 1, so its centre is at 0.5; x is -2 plus half of its
  // width of 2.
  ExpectNear(At(second), {-1, 0.5f}, "second");
  // The widest child across, 2, and the heights added up, 1 + 1.
  ExpectNear(layout.PreferredSize(), {2, 2}, "preferred");
}

TEST_F(LayoutGroupTest, HorizontalStacksRightwardWithSpacing) {
  auto& layout = group.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutGroup::Axis::Horizontal;
  layout.spacing = 0.5f;
  engine::GameObject& first = Child({1, 1});
  engine::GameObject& second = Child({2, 3});
  // With a top-left pivot the position is the corner itself, which shows that the group allows for
  // the pivot.
  second.rectTransform()->pivot = {0, 1};
  layout.Arrange();
  ExpectNear(At(first), {-1.5f, 1.5f}, "first");
  // x is -2 + 1 for the first child + 0.5 spacing = -0.5, and y is the top edge at 2.
  ExpectNear(At(second), {-0.5f, 2}, "second, top-left pivot");
  // 1 + 0.5 + 2 along the axis, with spacing only between the children, and the tallest child, 3,
  // across it.
  ExpectNear(layout.PreferredSize(), {3.5f, 3}, "preferred");
  // Children keep their own sizes.
  ExpectNear(second.rectTransform()->size(), {2, 3}, "second size");
}

TEST_F(LayoutGroupTest, FitterSizesOnlyTheChosenAxis) {
  auto& layout = group.AddComponent<engine::LayoutGroup>();
  layout.axis = engine::LayoutGroup::Axis::Vertical;
  auto& fitter = group.AddComponent<engine::ContentSizeFitter>();
  fitter.fitHeight = true;
  Child({1, 2});
  Child({3, 2.5f});
  // The fitter does its work within a step; Arrange is not called here.
  engine.Step({});
  // The height becomes 2 + 2.5 = 4.5, while the width keeps its 4 although the widest child is
  // only 3.
  ExpectNear(group.rectTransform()->size(), {4, 4.5f}, "fitted size");
}

// A 2 × 2 view over content 6 × 6 with its top-left corner at the view's.
class ScrollViewTest : public LayoutRectTest {
 protected:
  engine::GameObject& view = Parent({2, 2}, {0.5f, 0.5f});
  engine::ScrollView& scroll = view.AddComponent<engine::ScrollView>();
  // Initialised by a lambda that uses view and scroll, so it has to stay below both of them.
  engine::RectTransform& content = [this]() -> engine::RectTransform& {
    engine::GameObject& object = scene.CreateObject("content", &view);
    engine::RectTransform& rect = object.transform().AddRect();
    // Anchors and pivot share the top-left corner, so an anchoredPosition of (0, 0) is the start
    // of the scroll range.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {6, 6};
    rect.anchoredPosition = {0, 0};
    // The view keeps a pointer to this rectangle and moves it by changing its anchoredPosition.
    scroll.content = &rect;
    return rect;
  }();
};

TEST_F(ScrollViewTest, ScrollsWithinTheContentAndReportsTheDistance) {
  // ScrollBy returns the distance really moved. Content goes left and up, -x and +y, to bring its
  // right and lower parts into view.
  ExpectNear(scroll.ScrollBy({-3, 3}), {-3, 3}, "first move");
  ExpectNear(content.anchoredPosition, {-3, 3}, "after the first move");
  // The far edges meet the view's after 4 units; the rest is refused.
  ExpectNear(scroll.ScrollBy({-3, 3}), {-1, 1}, "second move");
  // The range is content minus view, 6 - 2 = 4, so x stays within -4 to 0 and y within 0 to 4.
  ExpectNear(content.anchoredPosition, {-4, 4}, "at the far edge");
  // Ten units are asked for, but only the 4 back to the start are left.
  ExpectNear(scroll.ScrollBy({10, -10}), {4, -4}, "back to the start");
  ExpectNear(content.anchoredPosition, {0, 0}, "at the start");
  ExpectNear(scroll.ScrollBy({1, -1}), {0, 0}, "past the start");
}

TEST_F(ScrollViewTest, DisabledAxisNeverMoves) {
  scroll.horizontal = false;
  // The axes are handled apart: switching one off refuses its share and leaves the other's move
  // whole.
  ExpectNear(scroll.ScrollBy({-2, 2}), {0, 2}, "vertical only");
  scroll.horizontal = true;
  scroll.vertical = false;
  ExpectNear(scroll.ScrollBy({-2, 2}), {-2, 0}, "horizontal only");
  // The offset gained in the first move stays while its axis is off; switching an axis off does
  // not reset it.
  ExpectNear(content.anchoredPosition, {-2, 2}, "both moves");
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewStays) {
  // Content minus view is now 1 - 2 = -1. A negative range has to count as no travel, or the
  // content would be pushed away from the start.
  content.sizeDelta = {1, 1};
  ExpectNear(scroll.ScrollBy({-1, 1}), {0, 0}, "move");
  ExpectNear(content.anchoredPosition, {0, 0}, "position");
}

}  // namespace
