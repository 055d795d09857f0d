/*
 * Shifts the object's local position against the world motion since the last late update, then
 * lets the spring pull it back to rest.
 */
#include <engine/core/time.h>
#include <engine/scene/transform.h>
#include <foundation/springs/position_spring.h>

namespace foundation {

PositionSpring::PositionSpring(const Spring::Parameters2& parameters, float sensitivity)
    : _spring{parameters}
    , _sensitivity(sensitivity) {}

void PositionSpring::AddVelocity(engine::Vector2 velocity) {
    _spring.velocity += velocity;
}

void PositionSpring::AddVelocity(float velocityX) {
    _spring.velocity.x += velocityX;
}

void PositionSpring::OnCreate() {
    // Replaces any authored destination with the position at creation.
    _spring.destination = LocalPosition();
    _previousWorldPosition = WorldPosition();
}

void PositionSpring::OnLateUpdate() {
    const engine::Vector2 carried = WorldPosition() - _previousWorldPosition;
    // With a sensitivity of 0.5, a carry of 10 along x moves a local x of 0 to -5 before the
    // spring acts.
    engine::Vector2 current = LocalPosition() - carried * _sensitivity;
    SpringExtensions::Apply(current, _spring, engine::Time::DeltaTime());
    SetLocalPosition(current);
    // Read again after the write, so that the spring's own move is not taken for carried motion in
    // the next frame.
    _previousWorldPosition = WorldPosition();
}

engine::Vector2 PositionSpring::WorldPosition() const {
    return engine::Vector2(Transform().Position());
}

engine::Vector2 PositionSpring::LocalPosition() const {
    return engine::Vector2(Transform().LocalPosition());
}

void PositionSpring::SetLocalPosition(engine::Vector2 position) {
    engine::Transform& transform = Transform();
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

} // namespace foundation
