// The engine's physics system (engine-internal; game code uses the components
// and engine/physics/physics.h). It runs in FramePhase::PhysicsSimulate, after
// the step callbacks of each 0.02 s step:
//   1. sync     every collider and body to its transform as it stands now
//               (bodies whose transform was written are placed there);
//   2. solve    Box2D's world steps the bodies and their solid collisions;
//   3. write    each moved body's position into its transform;
//   4. contacts trigger overlaps (kept here, by collider, over b2DynamicTree)
//               and solid collisions (from Box2D's contacts) are compared with
//               the last step's;
//   5. callbacks enter, stay and exit reach the components, with Box2D's world
//               unlocked and Time::GameTime() at the step's time.
// Queries run step 1 first. Disabling a collider or body ends its contacts at
// once, with exits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <engine/physics/physics.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/world.h>

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace engine::detail {

struct PhysicsState;

/// No slot: a component that is not registered.
inline constexpr std::int32_t NONE = -1;

class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The current world's physics; raises InvalidOperationError without one.
    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent() noexcept;

    void RunPhase(FramePhase phase) override;

    // Components.
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void ShapeChanged(Collider& collider);
    bool IsTouching(const Collider& a, const Collider& b) const;
    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    /// Whether any body is enabled: lets drawing skip looking for bodies when none moves.
    bool HasBodies() const noexcept { return _enabledBodies > 0; }
    /// The body is being destroyed: the colliders below it find their body again.
    void Orphan(RigidBody& body);
    /// The body's type or simulated flag changed.
    void Rebuild(RigidBody& body);
    Vector2 Velocity(const RigidBody& body) const;
    void SetVelocity(RigidBody& body, Vector2 velocity);
    void AddForce(RigidBody& body, Vector2 force, ForceMode mode);
    Vector2 Position(const RigidBody& body) const;
    void SetPosition(RigidBody& body, Vector2 position);
    Vector2 DrawnPosition(const RigidBody& body) const;

    // Queries.
    std::int32_t Cast(const QueryShape& shape, Vector2 direction, float distance, const ContactFilter& filter,
                      const Collider* castFrom, QueryResults<CastHit> results);
    std::int32_t Overlap(const QueryShape& shape, const ContactFilter& filter, const Collider* except,
                         QueryResults<Ref<Collider>> results);

    /// Layer i meets the layers of bit set i.
    void SetLayerMatrix(const std::array<std::uint32_t, 32>& matrix);
    const std::array<std::uint32_t, 32>& LayerMatrix() const noexcept;

private:
    std::unique_ptr<PhysicsState> _state;
    std::size_t _enabledBodies = 0;
};

} // namespace engine::detail
