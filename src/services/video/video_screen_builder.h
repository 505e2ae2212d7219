#pragma once
// Builds the desktop's rewarded video screen over everything in a scene.
#include <string_view>

namespace engine {
class Scene;
}
namespace platform {
class Advertising;
}
class VideoScreen;

namespace video_screen {
inline constexpr std::string_view kCanvas = "RewardedVideo";
inline constexpr std::string_view kCloseButton = "closeButton";
inline constexpr std::string_view kCloseButtonPath = "RewardedVideo/closeButton";
}  // namespace video_screen

// The screen of the video the SDK has on show, begun: it holds the game clock.
VideoScreen& BuildVideoScreen(engine::Scene& scene, platform::Advertising& sdk);
