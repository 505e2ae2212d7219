#pragma once
// A list the desktop's wheel and keys scroll (the garage grid, the level
// select's tabs), never further than its drag may go: a notch or an arrow key
// goes a row, a page key a view less a row so the row at the edge stays in
// sight, Home and End to the two ends.
#include "engine/input/keys.h"

class ListScroll {
 public:
  // Set by the screen's builder, in the units the list moves in.
  float rowHeight = 0;
  float viewHeight = 0;
  // Further than any list is long; a list stops at its end.
  static constexpr float kBeyondAnyList = 1e6f;

  virtual ~ListScroll() = default;
  // Towards the end of the list by distance, towards its start when negative.
  virtual void ScrollBy(float distance) = 0;

  void Turn(float notches);
  // False for a key that does not scroll.
  bool Press(engine::Key key);
};
