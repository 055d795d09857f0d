/*
 * Keeps a collider's membership in the physics world in step with its enabled state and settings,
 * and answers shape questions from the current transform. Enabling joins the world and disabling
 * leaves it. In between, _slot tells whether the collider is joined, and the setters involve the
 * world only then.
 */
#include <engine/physics/collider.h>
#include <engine/physics/physics_world.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_geometry.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

std::uint64_t NextSerial() noexcept {
    static std::uint64_t counter = 0;
    return ++counter;
}

} // namespace

Collider::Collider()
    : _serial(NextSerial()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    detail::PhysicsWorld::Current().Join(*this);
}

void Collider::OnDisable() {
    // Leaving is skipped when there is no physics world, so disabling works without one.
    if (auto* physics = detail::PhysicsWorld::TryCurrent()) physics->Leave(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    // Outside the world there are no contacts to end, so storing the flag is enough.
    if (_slot == detail::NONE) return;
    detail::PhysicsWorld& physics = detail::PhysicsWorld::Current();
    physics.Leave(*this);
    // An exit callback may have disabled it meanwhile.
    if (IsActiveAndEnabled() && _slot == detail::NONE) physics.Join(*this);
}

void Collider::SetOffset(Vector2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_slot != detail::NONE) detail::PhysicsWorld::Current().ShapeChanged(*this);
}

RigidBody* Collider::AttachedBody() const {
    return RigidBody::Of(Object());
}

bool Collider::IsTouching(const Collider& other) const {
    const auto* physics = detail::PhysicsWorld::TryCurrent();
    return physics && physics->IsTouching(*this, other);
}

QueryShape Collider::WorldShape() const {
    // Computed afresh on each call, so a moved transform needs no notice here.
    return ComputeShape();
}

Vector2 Collider::ClosestPoint(Vector2 point) const {
    return detail::Geometry::ClosestPoint(WorldShape(), point);
}

Bounds Collider::GetBounds() const {
    const Rect rect = WorldShape().Bounds();
    const Vector2 center = rect.Center();
    // Bounds takes half sizes: a shape 4 wide and 2 high gives 2 and 1, with no depth.
    return {{center, Transform().Position().z}, {rect.width * 0.5f, rect.height * 0.5f, 0.f}};
}

Vector2 Collider::ToWorld(Vector2 local) const {
    return Vector2(Transform().TransformPoint({local, 0.f}));
}

} // namespace engine
