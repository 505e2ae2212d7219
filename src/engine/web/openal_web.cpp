#include <emscripten.h>

#include "engine/audio/openal_output.h"

// Chrome lets a page's audio start on a press or a key, Safari on the end of a
// touch: every such event tries until each context of the page runs.
// clang-format off
EM_JS(void, zoomtown_resume_audio_on_first_press, (), {
  var events = ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"];
  var resume = function() {
    var waiting = false;
    for (var id in AL.contexts) {
      var context = AL.contexts[id] && AL.contexts[id].audioCtx;
      if (context && context.state !== "running") {
        context.resume();
        waiting = true;
      }
    }
    if (!waiting) events.forEach(function(name) { document.removeEventListener(name, resume, true); });
  };
  events.forEach(function(name) { document.addEventListener(name, resume, true); });
});
// clang-format on

namespace engine {

void ResumeOnFirstPress() { zoomtown_resume_audio_on_first_press(); }

// A browser's OpenAL has no loopback device to mix into a file.
std::unique_ptr<AudioOutput> OpenWaveFileOutput(const std::filesystem::path& path, std::string& problem) {
  problem = "no mixing into " + path.string() + " in a browser";
  return nullptr;
}

}  // namespace engine
