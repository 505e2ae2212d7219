// Colliders collide by their shape: polygon paths (concave, several, mirrored)
// and the scale of the object and of its parents.
#include <cmath>

#include "engine/physics/convex_pieces.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vec2;
using Path = engine::PolygonCollider::Path;

// Lower-left half of the square -1..1: its upper-right corner is empty.
const Path kTriangle{{-1, -1}, {1, -1}, {-1, 1}};
// A U: 2 × 2 with a 1 × 1.5 notch cut from the top.
const Path kU{{-1, -1}, {1, -1}, {1, 1}, {0.5f, 1}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}};

class ShapeTest : public PhysicsTest {
 protected:
  // Whether a tiny trigger probe at `point` overlaps anything after one step.
  bool Hits(Vec2 point) {
    // Adds a body with its own small collider at the point. The box is so small that the points in
    // the tables, which keep at least 0.1 from the nearest edge they are checked against, give a
    // clear answer.
    engine::RigidBody& probe = Body("probe", point, {}, {0.05f, 0.05f});
    // A trigger reports overlaps without pushing, so the probe cannot shove the shape under test
    // or be shoved off its point.
    probe.gameObject().GetComponent<engine::BoxCollider>()->isTrigger = true;
    ContactLog& log = Log(probe);
    Frames(1);
    // The answer is copied out first, so nothing reads the log once the probe is destroyed.
    const bool hit = !log.lines.empty();
    // A test may call Hits several times at the same point; a probe left behind would overlap the
    // next one and count as a hit.
    engine.scene().Destroy(probe.gameObject());
    return hit;
  }
};

// The triangle's long side is the line x + y = 0. The point (0.3, -0.6) sums to -0.3 and is
// inside; (0.1, 0.2) sums to 0.3 and is outside, though still within the bounds. A scale of -1 in
// x moves the empty corner to the upper left, so (-0.5, 0.5) misses.
TEST_F(ShapeTest, PolygonPathsCollideByTheirShapeNotTheirBounds) {
  struct Case {
    const char* name;
    std::vector<Path> paths;
    Vec2 scale;
    Vec2 point;
    bool hit;
  } cases[] = {
      {"triangle body", {kTriangle}, {1, 1}, {-0.5f, -0.5f}, true},
      {"triangle near the hypotenuse", {kTriangle}, {1, 1}, {0.3f, -0.6f}, true},
      {"triangle's empty corner", {kTriangle}, {1, 1}, {0.5f, 0.5f}, false},
      {"triangle's empty corner, other side", {kTriangle}, {1, 1}, {0.1f, 0.2f}, false},
      {"mirrored triangle's corner", {kTriangle}, {-1, 1}, {-0.5f, 0.5f}, false},
      {"mirrored triangle's body", {kTriangle}, {-1, 1}, {0.5f, -0.5f}, true},
      {"U's notch", {kU}, {1, 1}, {0, 0.5f}, false},
      {"U's arm", {kU}, {1, 1}, {0.75f, 0.5f}, true},
      {"U's other arm", {kU}, {1, 1}, {-0.75f, 0.9f}, true},
      {"U's base", {kU}, {1, 1}, {0, -0.75f}, true},
      {"second path", {kTriangle, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}, {1, 1}, {2.5f, 2.5f}, true},
      {"between the paths", {kTriangle, {{2, 2}, {3, 2}, {3, 3}, {2, 3}}}, {1, 1}, {1.5f, 1.5f}, false},
      {"path of two points", {{{0, 0}, {1, 1}}}, {1, 1}, {0.5f, 0.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& wall = Object("wall", {0, 0});
    wall.transform().localScale = {c.scale.x, c.scale.y, 1};
    auto& polygon = wall.AddComponent<engine::PolygonCollider>();
    // The count comes first to make room for the indices that SetPath then fills one by one.
    polygon.SetPathCount(c.paths.size());
    for (std::size_t i = 0; i < c.paths.size(); ++i) polygon.SetPath(i, c.paths[i]);
    // For the path of two points the probe sits right on the line between them: an outline without
    // area gives nothing to hit.
    EXPECT_EQ(Hits(c.point), c.hit);
    // All cases use the origin, so a wall left standing would answer for the next case.
    engine.scene().Destroy(wall);
  }
}

TEST_F(ShapeTest, ReplacingPathsRebuildsTheShape) {
  auto& polygon = Object("wall", {0, 0}).AddComponent<engine::PolygonCollider>();
  polygon.SetPathCount(1);
  polygon.SetPath(0, kTriangle);
  // Hits runs a frame, so the collider has been in use with the triangle before its path is
  // replaced. The same point then tells the two shapes apart: it is in the triangle's empty corner
  // but inside the square.
  EXPECT_FALSE(Hits({0.5f, 0.5f}));
  polygon.SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  EXPECT_TRUE(Hits({0.5f, 0.5f}));
  polygon.SetPathCount(0);
  // This point lies inside both earlier shapes, so a miss shows that no old shape is left once the
  // paths are gone.
  EXPECT_FALSE(Hits({-0.5f, -0.5f}));
}

TEST_F(ShapeTest, ScaleOfTheObjectAndItsParentsAppliesToBoxes) {
  struct Case {
    const char* name;
    Vec2 parentScale, ownScale, offset;
    bool bodyOnParent;
    Vec2 point;
    bool hit;
  } cases[] = {
      {"unscaled, outside", {1, 1}, {1, 1}, {}, false, {0.8f, 0}, false},
      {"wide, inside", {1, 1}, {2, 1}, {}, false, {0.8f, 0}, true},
      {"wide, beyond", {1, 1}, {2, 1}, {}, false, {1.2f, 0}, false},
      {"wide, above", {1, 1}, {2, 1}, {}, false, {0, 0.6f}, false},
      {"scaled parent", {3, 3}, {1, 1}, {}, false, {1.4f, 1.4f}, true},
      {"scaled parent, offset scaled too", {3, 3}, {1, 1}, {1, 0}, false, {3.2f, 0}, true},
      {"scaled parent, where the offset left", {3, 3}, {1, 1}, {1, 0}, false, {-0.2f, 0}, false},
      {"child of a scaled body", {2, 2}, {1, 1}, {1, 0}, true, {2.8f, 0}, true},
      {"child of a scaled body, outside", {2, 2}, {1, 1}, {1, 0}, true, {0.8f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& parent = Object("parent", {0, 0});
    parent.transform().localScale = {c.parentScale.x, c.parentScale.y, 1};
    // Here the body sits on the parent and the collider on the child, so the box must be placed
    // relative to another object: scaled by 2 it spans 1 to 3. Kinematic keeps gravity from moving
    // the parent during the step.
    if (c.bodyOnParent) parent.AddComponent<engine::RigidBody>().SetBodyType(engine::BodyType::Kinematic);
    engine::GameObject& child = Object("box", {0, 0}, &parent);
    child.transform().localScale = {c.ownScale.x, c.ownScale.y, 1};
    child.AddComponent<engine::BoxCollider>().offset = c.offset;
    EXPECT_EQ(Hits(c.point), c.hit);
    // Only the parent is destroyed; the test relies on the child going with it, since the next
    // case puts its own box at the origin.
    engine.scene().Destroy(parent);
  }
}

TEST_F(ShapeTest, ScalingAnObjectLaterRebuildsItsShape) {
  engine::GameObject& wall = Object("wall", {0, 0});
  wall.AddComponent<engine::BoxCollider>();
  // This miss also runs a frame at the old scale, so the later hit needs a shape that follows a
  // change of scale, not just one built with the right scale.
  EXPECT_FALSE(Hits({0.8f, 0}));
  wall.transform().localScale = {2, 1, 1};
  EXPECT_TRUE(Hits({0.8f, 0}));
}

// Shoelace formula: positive for counter-clockwise corners, negative for clockwise ones. The
// square (0,0), (2,0), (2,2), (0,2) sums to 0 + 4 + 4 + 0 = 8, which gives 4. The modulo joins the
// last corner to the first.
float Area(const std::vector<Vec2>& piece) {
  float twice = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST(ConvexPieces, SplitsConcaveOutlinesIntoConvexPiecesOfTheSameArea) {
  struct Case {
    const char* name;
    Path outline;
    // Zero means the expected area is computed from the outline itself.
    float area;
    std::size_t pieces;  // 1: stays whole; 0: split into several
  } cases[] = {
      {"square stays whole", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 1},
      {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4, 1},
      {"U", kU, 2.5f, 0},
      {"convex but too many corners", {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f},
                                        {0, -1}, {0.7f, -0.7f}, {0.9f, -0.4f}}, 0, 0},
      {"collinear corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<Vec2>> pieces;
    engine::ConvexPieces(c.outline, pieces);
    float total = 0;
    for (const auto& piece : pieces) {
      EXPECT_LE(piece.size(), static_cast<std::size_t>(engine::kMaxPieceVertices));
      // A piece without area fails here too, not only a clockwise one.
      EXPECT_GT(Area(piece), 0) << "counter-clockwise";
      // A part left out lowers the sum and an overlap between pieces raises it, so the total is
      // compared with the outline's area.
      total += Area(piece);
    }
    // The absolute value is needed because an outline may run clockwise, which makes Area
    // negative.
    const float expected = c.area > 0 ? c.area : std::fabs(Area(c.outline));
    EXPECT_NEAR(total, expected, 1e-4);
    if (c.pieces) EXPECT_EQ(pieces.size(), c.pieces);
    else EXPECT_GT(pieces.size(), 1u);
  }
}

}  // namespace
}  // namespace physics_test
