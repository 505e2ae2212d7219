// One frame of 1600 looping scale tweens beside a plain loop that eases the
// same 1600 values with the same curves into the same transforms; and one
// headless frame of a screen with 200 display objects and 400 tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/tween/easing.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"

namespace {

constexpr int kTweens = 1600;
constexpr double kFrame = engine::Clock::kStep;

// Every curve of the table in turn and a spread of lengths, the same on both
// sides, so neither gets an easier mix of curves.
engine::Ease CurveOf(int i) { return engine::EaseFromCode(1 + i % 34); }
float DurationOf(int i) { return 0.5f + 0.25f * static_cast<float>(i % 7); }
float TargetOf(int i) { return 1.5f + 0.01f * static_cast<float>(i % 10); }

std::vector<engine::GameObject*> MakeObjects(engine::Engine& engine) {
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < kTweens; ++i) objects.push_back(&engine.scene().CreateObject("obj"));
  return objects;
}

void TweenStepOurs(benchmark::State& state) {
  engine::Engine engine{engine::Engine::Options{}};
  engine::TweenEngine& tweens = engine.tweens();
  const std::vector<engine::GameObject*> objects = MakeObjects(engine);
  for (int i = 0; i < kTweens; ++i) {
    const engine::Tween tween = tweens.Scale(*objects[i], TargetOf(i), DurationOf(i));
    tweens.SetEase(tween, CurveOf(i));
    tweens.SetLoops(tween, -1);
  }
  tweens.Step(kFrame);  // all begun
  for (auto _ : state) {
    tweens.Step(kFrame);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void TweenStepBaseline(benchmark::State& state) {
  engine::Engine engine{engine::Engine::Options{}};
  std::vector<engine::Transform*> transforms;
  for (engine::GameObject* object : MakeObjects(engine)) transforms.push_back(&object->transform());
  std::vector<float> elapsed(kTweens, 0), duration, from(kTweens, 1), to;
  std::vector<engine::Ease> curve;
  for (int i = 0; i < kTweens; ++i) {
    duration.push_back(DurationOf(i));
    to.push_back(TargetOf(i));
    curve.push_back(CurveOf(i));
  }
  const float dt = static_cast<float>(kFrame);
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      elapsed[i] += dt;
      if (elapsed[i] >= duration[i]) elapsed[i] -= duration[i];
      const float eased = engine::Evaluate(curve[i], elapsed[i] / duration[i]);
      const float scale = from[i] * (1 - eased) + to[i] * eased;
      transforms[i]->localScale = {scale, scale, 0};
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

void HeadlessFrame(benchmark::State& state) {
  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& canvas = engine.scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.transform().AddRect().SetSize(engine::kReferenceSize);
  for (int i = 0; i < 200; ++i) {
    BaseObj& obj = Util::MakeImage(&canvas, "square");
    obj.x(-2 + 0.02 * i);
    obj.y(-4 + 0.04 * i);
    // A pulse and a swing: two tweens per object.
    to options;
    options.scale = 1.2;
    options.x = 2 - 0.02 * i;
    options.ease = 1 + i % 34;
    options.repeat = -1;
    options.yoyo = true;
    t::go(obj, DurationOf(i), options);
  }
  if (engine.tweens().activeCount() != 400) state.SkipWithError("expected 400 running tweens");
  for (auto _ : state) engine.Step({});
}

BENCHMARK(TweenStepOurs)->Name("TweenStep/ours");
BENCHMARK(TweenStepBaseline)->Name("TweenStep/baseline");
BENCHMARK(HeadlessFrame);

}  // namespace
