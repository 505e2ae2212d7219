#pragma once
// An engine, one object to animate and whole frames of 1/60 s.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/graphic.h"

class TweenFixture : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }

  engine::Engine engine{engine::Engine::Options{}};
  engine::Scene& scene = engine.scene();
  engine::TweenEngine& tweens = engine.tweens();
  engine::GameObject& object = scene.CreateObject("target");
};
