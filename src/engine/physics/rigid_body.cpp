/*
 * Passes motion calls on to the current physics world and keeps in the component the type, the
 * flags and a velocity to fall back on. Enabling joins the body to that world and disabling takes
 * it out; a change of type or simulation rebuilds it there only while it holds a slot. Leaving and
 * orphaning do nothing when no world is left, so teardown works in either order. Of walks up the
 * parents to find which body moves an object.
 */
#include <engine/physics/physics_world.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/scene_object.h>

namespace engine {

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("type", &RigidBody::_type);
    schema.Field("simulated", &RigidBody::_simulated);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    detail::PhysicsWorld::Current().Join(*this);
}

void RigidBody::OnDisable() {
    if (auto* physics = detail::PhysicsWorld::TryCurrent()) physics->Leave(*this);
}

void RigidBody::SetType(BodyType type) {
    if (type == _type) return;
    _type = type;
    // By the time Rebuild gets the body, its type is Static and its stored velocity zero, so the
    // two agree.
    if (type == BodyType::Static) _velocity = Vector2(0.f);
    if (_slot != detail::NONE) detail::PhysicsWorld::Current().Rebuild(*this);
}

void RigidBody::SetSimulated(bool simulated) {
    if (simulated == _simulated) return;
    _simulated = simulated;
    if (_slot != detail::NONE) detail::PhysicsWorld::Current().Rebuild(*this);
}

Vector2 RigidBody::Velocity() const {
    const auto* physics = detail::PhysicsWorld::TryCurrent();
    // With no world left, the stored velocity answers instead.
    return physics ? physics->Velocity(*this) : _velocity;
}

void RigidBody::SetVelocity(Vector2 velocity) {
    detail::PhysicsWorld::Current().SetVelocity(*this, velocity);
}

void RigidBody::AddForce(Vector2 force, ForceMode mode) {
    detail::PhysicsWorld::Current().AddForce(*this, force, mode);
}

Vector2 RigidBody::Position() const {
    return detail::PhysicsWorld::Current().Position(*this);
}

void RigidBody::SetPosition(Vector2 position) {
    detail::PhysicsWorld::Current().SetPosition(*this, position);
}

Vector2 RigidBody::DrawnPosition() const {
    return detail::PhysicsWorld::Current().DrawnPosition(*this);
}

void RigidBody::OnDestroy() {
    // Set before Orphan, so that a lookup through Of during that call already passes over this
    // body.
    _dying = true;
    if (auto* physics = detail::PhysicsWorld::TryCurrent()) physics->Orphan(*this);
}

bool RigidBody::AnyEnabled() noexcept {
    const detail::PhysicsWorld* physics = detail::PhysicsWorld::TryCurrent();
    return physics && physics->HasBodies();
}

RigidBody* RigidBody::Of(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // By the types kept beside the components, so that the walk reads no other component:
        // drawing asks this of every sprite it sees.
        RigidBody* body = at->GetComponent<RigidBody>();
        if (!body) continue;
        if (!body->_dying) return body;
        // A dying body lets a later one on the same object take over.
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            // With a dying body A and a live body B on one object, GetComponent may give A and
            // this scan returns B; if all are dying, the walk goes on to the parent.
            auto* other = SceneObject::Cast<RigidBody>(at->ComponentAt(i));
            if (other && !other->_dying) return other;
        }
    }
    return nullptr;
}

} // namespace engine
