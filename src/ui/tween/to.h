#pragma once
// The option record of t::go. Every field starts at its unset marker and acts
// only once it differs from it, so nothing can be tweened to exactly -999.
#include <functional>
#include <string>

struct to {
  double y = -999;
  double x = -999;
  double alpha = -999;
  int ease = 0;  // curve code; 0 leaves the tween linear
  std::function<void()> complete;
  std::function<void(float)> update;
  double delay = -999;
  double scale = -999;
  int repeat = -999;  // -1 loops for ever
  bool yoyo = false;
  double rotation = -1e16;  // degrees about the axis out of the screen
  std::string color;        // "RRGGBB"
  bool isText = false;      // colour the text instead of the image
  double alphaText = -999;
};
