/*
 * Runs the renderer against an offscreen target, with input and pacing left empty. Target and
 * renderer are made together on the first Render, and SaveScreenshot reads that target back,
 * taking a null target_ to mean that nothing was drawn.
 */
#include <memory>

#include "engine/backend/backend.h"
#include "engine/core/log.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(const Resources& resources) : resources_(resources) {}

  void Poll(WindowEvents&) override {}

  void Render(const Scene& scene) override {
    if (!target_) {
      target_ = std::make_unique<OffscreenTarget>();
      // Needs the target's SDL renderer and surface, so the target is made first.
      renderer_ = std::make_unique<Renderer>(target_->renderer(), resources_, target_->surface());
    }
    renderer_->Draw(scene);
  }

  bool SaveScreenshot(const std::filesystem::path& png) override {
    if (!target_) {
      log::Error("no screenshot: nothing was rendered");
      return false;
    }
    return SavePng(target_->renderer(), png.c_str());
  }

  void Pace(int) override {}
  bool headless() const override { return true; }

 private:
  // Held by reference: the resources must outlive the backend.
  const Resources& resources_;
  // Declared before the renderer, which draws into it, so it goes after it.
  std::unique_ptr<OffscreenTarget> target_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(const Resources& resources) {
  return std::make_unique<HeadlessBackend>(resources);
}

}  // namespace engine
