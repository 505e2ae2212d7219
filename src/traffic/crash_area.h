#pragma once
// The part of the board where vehicle contacts count, in world units: a
// contact outside it is no crash, so a solid hazard must reach into it.
namespace crash_area {

inline constexpr float kHalfWidth = 2.7f;
inline constexpr float kTop = 2.5f;
inline constexpr float kBottom = -3.5f;

inline bool Contains(double x, double y) { return x >= -kHalfWidth && x <= kHalfWidth && y >= kBottom && y <= kTop; }

}  // namespace crash_area
