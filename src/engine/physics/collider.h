// Collider: a shape of a scene object for contacts and queries. The shapes are
// CircleCollider, BoxCollider and CapsuleCollider (shape_colliders.h); each
// follows its object's transform, scale included, down to zero.
//
// A collider belongs to the nearest RigidBody on its object or above it and
// moves with it; with none it is static. It takes part while it is enabled and
// active, and its body (if any) is enabled and simulated.
//
// A trigger meets any collider, with or without bodies, whose layer the layer
// matrix pairs with its own: enter after the first physics step in which they
// overlap (also when one is enabled over the other), stay after each further
// step, exit after the step in which they part, or at once when either side is
// disabled or destroyed. Solid colliders collide when one of them has a dynamic
// body; their collisions report enter, stay and exit the same way, with contact
// points. Colliders of one body (or, without one, of one object) never meet.
// See Component for who receives the callbacks.
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/physics/query_shape.h>
#include <engine/scene/component.h>

namespace engine {

class RigidBody;
namespace detail {
class PhysicsWorld;
struct PhysicsState;
} // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const noexcept { return _isTrigger; }
    /// Changing the kind ends the collider's contacts (with exits) and begins its new ones at the next step.
    void SetIsTrigger(bool isTrigger);
    /// The shape's centre in the object's own frame, before its scale.
    Vector2 Offset() const noexcept { return _offset; }
    void SetOffset(Vector2 offset);

    /// The nearest body on this object or above it, enabled or not; nullptr for a static collider.
    RigidBody* AttachedBody() const;

    /// Whether this collider touches the other one now: a trigger overlap or a solid
    /// collision as of the last physics step, ended at once by disabling either side.
    bool IsTouching(const Collider& other) const;

    /// The shape as its transform places it this instant.
    QueryShape WorldShape() const;
    /// The point of the shape nearest to `point`: `point` itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    /// The shape's axis-aligned bounds in the world; z is the object's.
    Bounds GetBounds() const;

    /// Creation order: queries report colliders in it.
    std::uint64_t Serial() const noexcept { return _serial; }

protected:
    Collider();

    /// The shape in the world, given the shape in the object's frame.
    virtual QueryShape ComputeShape() const = 0;
    /// Setters of the shapes call this so that contacts and queries see the new size.
    void ShapeChanged();

    /// Maps a point of the object's frame (offset included) to the world's xy plane.
    Vector2 ToWorld(Vector2 local) const;

    template <class T>
    static void DescribeCollider(Schema<T>& schema) {
        schema.Field("isTrigger", &Collider::_isTrigger);
        schema.Field("offset", &Collider::_offset);
    }

private:
    friend class detail::PhysicsWorld;
    friend struct detail::PhysicsState;

    void OnEnable() override;
    void OnDisable() override;

    bool _isTrigger = false;
    Vector2 _offset{0.f};
    std::uint64_t _serial;
    std::int32_t _slot = -1; ///< The physics world's record while enabled.
};

} // namespace engine
