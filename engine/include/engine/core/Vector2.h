/*
 * Float-pair arithmetic passed by value, where the compound operators assign the result of the
 * plain ones, so the two forms always agree.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in the plane. World units grow right (x) and up (y).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The caller keeps s non-zero; dividing by zero gives infinite or NaN components.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Compares both components exactly, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;

    // For (3, 4) this is sqrt(9 + 16) = 5.
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
};

} // namespace engine
