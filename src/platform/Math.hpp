/*
 * Small value types for positions, colours, screen rectangles and 2D transforms. Affine builds a
 * matrix from position, scale and rotation, chains matrices by multiplication, and maps points
 * both ways.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // t is not clamped, so values outside 0 to 1 run past the two colours.
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

/// An axis-aligned rectangle in screen space (logical pixels, origin centre, y up).
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    // Rectangles that do not meet give right below left or top below bottom, which Empty reports;
    // test that before using the size.
    Rect Intersect(const Rect& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
    }
    bool Empty() const { return right <= left || top <= bottom; }
};

/// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates anticlockwise (y up), then moves; position.z is ignored. With
    // scale (2, 1) and 90 degrees, the point (1, 0) lands at about (0, 2) from the position.
    static Affine Make(Vec3 position, Vec2 scale, float rotationDegrees) {
        float radians = rotationDegrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    // The right-hand transform applies first, so parent * child takes a child's point into the
    // parent's space.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 Inverse(Vec2 p) const {
        float det = a * d - b * c;
        // A transform flattened by a zero scale has no inverse; the origin is returned instead of
        // dividing by zero.
        if (det == 0) return {0, 0};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - c * y) / det, (-b * x + a * y) / det};
    }
    // A negative determinant means a mirrored transform, and the sign is reported on X alone:
    // scale (2, -3) reads back as -2 and 3.
    float ScaleX() const { return std::copysign(std::hypot(a, b), a * d - b * c < 0 ? -1.0f : 1.0f); }
    float ScaleY() const { return std::hypot(c, d); }
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace platform
