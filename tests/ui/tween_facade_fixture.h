#pragma once
// A display object with an image and a text, in a running engine, and whole
// frames of 1/60 s to play its tweens.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/graphic.h"
#include "ui/display/txt.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"

class TweenFacadeFixture : public ::testing::Test {
 protected:
  TweenFacadeFixture() {
    obj.txt = &text;
    image.color = {1, 1, 1, 1};
    text.color = {1, 1, 1, 1};
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step({});
  }
  engine::Transform& transform() { return object.transform(); }

  engine::Engine engine{engine::Engine::Options{}};
  engine::TweenEngine& tweens = engine.tweens();
  engine::GameObject& object = engine.scene().CreateObject("obj");
  Txt& obj = object.AddComponent<Txt>();
  engine::Image& image = object.AddComponent<engine::Image>();
  engine::Text& text = object.AddComponent<engine::Text>();
};
