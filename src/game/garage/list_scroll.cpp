#include "game/garage/list_scroll.h"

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
    case Key::Home: ScrollBy(-kBeyondAnyList); return true;
    case Key::End: ScrollBy(kBeyondAnyList); return true;
    default: return false;
  }
}
