// A collision's contact points: a view of them without copying, and their means.
#pragma once

#include <span>

#include <engine/core/math_types.h>
#include <engine/physics/physics_types.h>

namespace foundation {

namespace Physics2DExtensions {

/// The collision's contact points, sharing the engine's storage: read them during the
/// callback that received the collision. Empty for no collision.
std::span<const engine::ContactPoint> GetContacts(const engine::Collision* collision) noexcept;
inline std::span<const engine::ContactPoint> GetContacts(const engine::Collision& collision) noexcept {
    return GetContacts(&collision);
}

} // namespace Physics2DExtensions

namespace Physics2D {

/// The mean position of the collision's contact points. Without contacts (or without a
/// collision) the mean of an empty sequence fails: ArgumentNullError, as for every mean of vectors.
engine::Vector2 GetAverageContactPoint(const engine::Collision* collision);
/// The mean normal impulse of the contact points, summed in double precision. Without
/// contacts, InvalidOperationError ("Sequence contains no elements").
float GetAverageImpulse(const engine::Collision* collision);

} // namespace Physics2D
} // namespace foundation
