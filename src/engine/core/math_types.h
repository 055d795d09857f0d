// The vector and colour types that every layer shares.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Vector4Int = glm::ivec4;
using Quaternion = glm::quat;

/// A linear RGBA colour, each channel nominally 0 to 1.
struct Color {
    // Opaque by default through alpha, so Color{} equals Black() rather than Clear().
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 1.f;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Acts on alpha like the other channels and clamps nothing: White() + White() gives 2 in all
    // four.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    // Multiplies channel by channel, alpha included, so White() leaves a colour unchanged.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

/// An axis-aligned rectangle: its minimum corner and its size.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    // Derived from the corner and the size: x 2 with width 4 ends at 6. A negative width would put
    // XMax() below XMin().
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Exact float comparison without tolerance: rectangles that differ by a rounding error are
    // unequal.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An axis-aligned box: its centre and half its size.
struct Bounds {
    Vector3 center{0.f};
    // Half sizes, not full ones: centre 5 with extent 2 on an axis spans 3 to 7.
    Vector3 extents{0.f};

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace engine
