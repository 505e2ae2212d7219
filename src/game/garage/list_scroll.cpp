#include "game/garage/list_scroll.h"

namespace {
// Further than any list is long; the list stops at its end.
constexpr float kToTheEnd = 1e6f;
}  // namespace

// Turned away from the player the wheel goes up the list, towards its start.
void ListScroll::Turn(float notches) { ScrollBy(-notches * rowHeight); }

bool ListScroll::Press(engine::Key key) {
  using engine::Key;
  const float page = viewHeight - rowHeight;
  switch (key) {
    case Key::Up: ScrollBy(-rowHeight); return true;
    case Key::Down: ScrollBy(rowHeight); return true;
    case Key::PageUp: ScrollBy(-page); return true;
    case Key::PageDown: ScrollBy(page); return true;
    case Key::Home: ScrollBy(-kToTheEnd); return true;
    case Key::End: ScrollBy(kToTheEnd); return true;
    default: return false;
  }
}
