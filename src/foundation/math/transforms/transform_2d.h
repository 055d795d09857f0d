// Transform2D: a pose in the game's plane, a position and a turn about z in
// radians (counterclockwise), held as one 3-vector: x and y the position, z
// the rotation. Authored; passed by value.
#pragma once

#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>

namespace engine {
class Transform;
}

namespace foundation {

struct Transform2D {
    engine::Vector3 positionAndRotation{0.f};

    constexpr Transform2D() noexcept = default;
    /// A position and a rotation in radians.
    constexpr Transform2D(engine::Vector2 position, float rotation) noexcept
        : positionAndRotation(position.x, position.y, rotation) {}

    static void Describe(engine::Schema<Transform2D>& schema) {
        schema.Field("positionAndRotation", &Transform2D::positionAndRotation);
    }

    /// The world pose of a transform: its x and y, and its z Euler angle
    /// (0 to 360 degrees, as the engine reports it) in radians.
    static Transform2D FromTransform(const engine::Transform& transform);

    engine::Vector2 Position() const noexcept { return {positionAndRotation.x, positionAndRotation.y}; }
    void SetPosition(engine::Vector2 position) noexcept {
        positionAndRotation.x = position.x;
        positionAndRotation.y = position.y;
    }
    /// Radians, counterclockwise about z.
    float Rotation() const noexcept { return positionAndRotation.z; }
    void SetRotation(float radians) noexcept { positionAndRotation.z = radians; }

    /// (x, y, 0).
    engine::Vector3 ToVector3() const noexcept { return {positionAndRotation.x, positionAndRotation.y, 0.f}; }
    /// The turn about z.
    engine::Quaternion ToQuaternion() const noexcept {
        const float half = positionAndRotation.z * 0.5f;
        return {std::cos(half), 0.f, 0.f, std::sin(half)};
    }

    /// Float by float.
    friend bool operator==(const Transform2D&, const Transform2D&) = default;
};

} // namespace foundation
