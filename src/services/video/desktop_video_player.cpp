/*
 * Puts each of the SDK's videos on the current scene, through one player shared by the whole
 * process.
 */
#include "services/video/desktop_video_player.h"

#include "engine/engine.h"
#include "services/video/video_screen_builder.h"

void DesktopVideoPlayer::Open(platform::Advertising& sdk) {
  BuildVideoScreen(engine::Engine::Current().scene(), sdk);
}

DesktopVideoPlayer& desktopVideoPlayer() {
  static DesktopVideoPlayer player;
  return player;
}
