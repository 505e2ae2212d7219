#pragma once
// The display object of a scrolling container built by Util::MakeScroller.
#include "ui/display/base_obj.h"

class Scroller : public BaseObj {
 public:
  // Adds a scroll view to the scroller's own object; content is not used.
  void Setup(BaseObj& content);
};
