// The full-screen black fader: a cut to black that clears again.
#include "game/core/core.h"
#include "ui/display/base_obj.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"

namespace {
constexpr double kClearSeconds = 0.2;

void FadeTo(BaseObj& fader, double alpha, double seconds, double delay = -999) {
  to fade;
  fade.alpha = alpha;
  fade.delay = delay;
  t::go(fader, seconds, fade);
}
}  // namespace

// The clearing fade is queued at once with a delay of onSpeed + onDelay, so full black holds for
// onDelay: ShowGameOver's 0 and 0.1 start the clearing at 0.1 s, and it takes another 0.2 s.
void Core::FadeBlack(double onSpeed, double onDelay) {
  BlackFader->active(true);
  FadeTo(*BlackFader, 1, onSpeed);
  FadeTo(*BlackFader, 0, kClearSeconds, onSpeed + onDelay);
}

void Core::TryFadeOut() { FadeTo(*BlackFader, 0, kClearSeconds); }

void Core::ForceFadeOff() { BlackFader->active(false); }
