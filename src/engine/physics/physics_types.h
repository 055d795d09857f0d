// The records that physics queries and contacts hand out, and the filter that
// chooses which colliders a query reports.
//
// Units: world units and seconds; angles in degrees, counterclockwise from +x.
// Layer masks are 32-bit sets of the scene objects' layers, bit i for layer i.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>

namespace engine {

class Collider;
template <class T>
class Schema;

/// How a capsule's length lies in its own frame.
enum class CapsuleDirection : std::uint8_t { Vertical, Horizontal };

/// Which colliders a query reports. All off (the default) reports every solid
/// collider on every layer; trigger colliders only with `useTriggers`.
struct ContactFilter {
    bool useTriggers = false;
    bool useLayerMask = false;
    /// Only colliders whose world z lies within [minDepth, maxDepth]; with
    /// `useOutsideDepth` too, only those outside it.
    bool useDepth = false;
    bool useOutsideDepth = false;
    /// Only cast hits whose normal's angle lies within [minNormalAngle, maxNormalAngle]
    /// (or outside it, with `useOutsideNormalAngle` too). Overlaps have no normal and
    /// ignore this.
    bool useNormalAngle = false;
    bool useOutsideNormalAngle = false;
    std::uint32_t layerMask = 0;
    float minDepth = 0.f;
    float maxDepth = 0.f;
    float minNormalAngle = 0.f;
    float maxNormalAngle = 0.f;

    /// Solid colliders on the mask's layers; the float bounds 0.
    static ContactFilter Layers(std::uint32_t mask) noexcept {
        ContactFilter filter;
        filter.useLayerMask = true;
        filter.layerMask = mask;
        return filter;
    }

    static void Describe(Schema<ContactFilter>& schema);
};

/// One collider met by a cast.
struct CastHit {
    Ref<Collider> collider;
    /// Where the cast shape first touches the collider.
    Vector2 point{0.f};
    /// The collider's surface normal at `point`, facing the cast. For an initial overlap,
    /// the opposite of the cast's direction.
    Vector2 normal{0.f};
    /// The cast shape's centre (the ray's point) where it touches.
    Vector2 centroid{0.f};
    /// Along the cast's direction from its origin; 0 for a collider that the shape
    /// overlaps where it starts.
    float distance = 0.f;
};

/// One point of a solid collision.
struct ContactPoint {
    Vector2 point{0.f};
    /// Points from the collider met toward the receiver's collider: the way the
    /// receiver is pushed.
    Vector2 normal{0.f};
    /// The impulse along the normal that the solver spent in the step (mass times units per second).
    float normalImpulse = 0.f;
};

/// A solid collision as one side of it sees it, valid during the callback that
/// receives it.
struct Collision {
    /// The collider met.
    Ref<Collider> collider;
    /// The receiver's own collider.
    Ref<Collider> ownCollider;
    /// This step's contact points; none when the collision ends. The storage is the
    /// engine's and is reused by the next step.
    std::span<const ContactPoint> contacts;

    std::int32_t ContactCount() const noexcept { return static_cast<std::int32_t>(contacts.size()); }
};

} // namespace engine
