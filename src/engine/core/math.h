#pragma once
// Small value types of the engine. Units are whatever the owner says (world
// units for transforms, 0..1 for colour channels).
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(Vec3, Vec3) = default;
};

// Rotation as a unit quaternion; the 2D engine turns only about z, but the
// other components are kept because callers read and write them.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat FromDegreesZ(float degrees);
  // Angle about z in degrees, for a quaternion that turns only about z.
  float DegreesZ() const { return 2.0f * std::atan2(z, w) * 57.29577951308232f; }
  friend bool operator==(Quat, Quat) = default;
};

inline Quat Quat::FromDegreesZ(float degrees) {
  const float half = degrees * 0.008726646259971648f;
  return {0, 0, std::sin(half), std::cos(half)};
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend bool operator==(Color, Color) = default;
};

inline Color Lerp(Color p, Color q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// 2D affine map: rotation, scale and translation in the plane.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

  static Affine2 Trs(Vec2 translation, float degrees, Vec2 scale) {
    const float radians = degrees * 0.017453292519943295f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  // Inverse of a map with a zero determinant collapses everything to its origin.
  Affine2 Inverse() const {
    const float det = Determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {  // m after n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  float RotationDegrees() const { return std::atan2(b, a) * 57.29577951308232f; }
  Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace engine
