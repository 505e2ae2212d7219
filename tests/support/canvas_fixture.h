#pragma once
// An engine with one screen canvas of the reference size, for tests of UI.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/canvas.h"

namespace testing_support {

class CanvasFixture : public ::testing::Test {
 protected:
  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();
  engine::GameObject& canvas = [this]() -> engine::GameObject& {
    engine::GameObject& object = scene.CreateObject("canvas");
    object.AddComponent<engine::Canvas>();
    object.transform().AddRect().sizeDelta = engine::kReferenceSize;
    return object;
  }();
};

}  // namespace testing_support
