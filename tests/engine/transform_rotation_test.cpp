// World rotations through turned parents: reading, setting, and agreeing with
// the world matrix the renderer and physics use.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"

namespace engine {
namespace {

// The same turn, whichever of the two quaternions or whole turns express it.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

TEST(TransformRotation, TurnsAddUpThroughTheParentsAndCanBeSetInTheWorld) {
  struct Case {
    const char* name;
    float grandparent, parent, wanted;
  } cases[] = {
      {"unturned parents", 0, 0, 30},
      {"one turned parent", 0, 90, 30},
      {"both turned", 45, -120, 200},
      {"past a whole turn", 300, 250, -170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine{Engine::Options{}};
    GameObject& grandparent = engine.scene().CreateObject("grandparent");
    GameObject& parent = engine.scene().CreateObject("parent", &grandparent);
    GameObject& child = engine.scene().CreateObject("child", &parent);
    grandparent.transform().localRotation = Quat::FromDegreesZ(c.grandparent);
    parent.transform().localRotation = Quat::FromDegreesZ(c.parent);
    EXPECT_NEAR(Wrapped(parent.transform().rotation().DegreesZ() - c.grandparent - c.parent), 0, 1e-3);

    child.transform().SetRotation(Quat::FromDegreesZ(c.wanted));
    EXPECT_NEAR(Wrapped(child.transform().localRotation.DegreesZ() + c.grandparent + c.parent - c.wanted), 0, 1e-3);
    EXPECT_NEAR(Wrapped(child.transform().rotation().DegreesZ() - c.wanted), 0, 1e-3);
    EXPECT_NEAR(Wrapped(child.transform().WorldMatrix().RotationDegrees() - c.wanted), 0, 1e-3);
  }
}

}  // namespace
}  // namespace engine
