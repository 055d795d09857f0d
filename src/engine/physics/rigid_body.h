// RigidBody: moves its object, and the colliders at or below it that have no
// nearer body, in the physics steps. Bodies have no gravity and a mass of 1,
// and never turn: rotation is the transform's business.
//
// The transform always holds the true pose, written after every step; writing
// the transform (or SetPosition) moves the body at once and keeps its velocity,
// and writing an unchanged position does nothing. Drawing uses DrawnPosition:
// the pose between the last two steps, so that motion looks smooth at any
// frame rate.
//
//   components:
//     RigidBody: { type: Kinematic }
#pragma once

#include <cstdint>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace engine {

class SceneObject;
namespace detail {
class PhysicsWorld;
struct PhysicsState;
} // namespace detail

enum class BodyType : std::uint8_t {
    Dynamic,   ///< Moved by velocity, forces and collisions.
    Kinematic, ///< Moved by velocity only; pushes dynamic bodies.
    Static,    ///< Never moves by itself.
};

enum class ForceMode : std::uint8_t {
    Force,   ///< Acts over the next physics step only.
    Impulse, ///< Changes the velocity at once.
};

class RigidBody final : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    RigidBody();
    ~RigidBody() override;

    BodyType Type() const noexcept { return _type; }
    void SetType(BodyType type);
    /// A body that is not simulated (or not enabled) takes no part in physics: its colliders
    /// meet nothing and queries do not see them.
    bool Simulated() const noexcept { return _simulated; }
    void SetSimulated(bool simulated);

    /// Units per second. Static bodies stay at rest. A value that is not finite raises
    /// ArgumentOutOfRangeError.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// A force lasts the next step; an impulse (mass times units per second) changes the velocity
    /// at once. Only dynamic bodies respond.
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

    /// The true position in the world's xy plane.
    Vector2 Position() const;
    /// Moves the body and its object there now, keeping the velocity.
    void SetPosition(Vector2 position);

    /// Where the body is drawn this frame: between its poses before and after the last step, by
    /// how far game time has gone into the next one. Equal to Position when the body has just been
    /// placed, and for bodies outside the simulation.
    Vector2 DrawnPosition() const;
    /// DrawnPosition minus Position: what a renderer at or below the body adds to its world position.
    Vector2 DrawOffset() const { return DrawnPosition() - Position(); }
    /// The body that moves `object`: the nearest one on it or above it that is not being
    /// destroyed, or nullptr.
    static RigidBody* Of(const SceneObject& object);
    /// Whether any body in the world is enabled (and so may move something).
    static bool AnyEnabled() noexcept;

private:
    friend class detail::PhysicsWorld;
    friend struct detail::PhysicsState;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    BodyType _type = BodyType::Dynamic;
    bool _simulated = true;
    bool _dying = false;    ///< Destroyed: its colliders look further up.
    Vector2 _velocity{0.f}; ///< Kept while the body is outside the simulation.
    std::int32_t _slot = -1;
};

} // namespace engine
