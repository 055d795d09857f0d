/*
 * Turns the object back by the z rotation its world angle gained since the last late update, then
 * springs the local angle toward its destination. Both angles are read as positive degrees, so
 * differences are wrapped before use.
 */
#include <engine/core/time.h>
#include <engine/scene/transform.h>
#include <foundation/math/angles.h>
#include <foundation/springs/rotation_spring.h>

namespace foundation {

void RotationSpring::SetTarget(float degrees) {
    // The velocity is kept, so a new target in mid-swing bends the motion instead of restarting
    // it.
    spring.destination = degrees;
}

void RotationSpring::OnCreate() {
    spring.destination = LocalRotation();
    _previousWorldRotation = WorldRotation();
}

void RotationSpring::OnLateUpdate() {
    // The parent's turn since the last frame, the short way: (-180, 180].
    float turned = Math::ToPositiveAngle(WorldRotation() - _previousWorldRotation);
    // From 10 to 350 the difference of 340 becomes -20; from 350 to 10, -340 has already become
    // 20.
    if (turned > Math::Degrees::HALF_CIRCLE) turned -= Math::Degrees::CIRCLE;
    float current = LocalRotation() - turned;
    SpringExtensions::ApplyCircular(current, spring, engine::Time::DeltaTime());
    SetLocalRotation(current);
    // Taken after the write, so the next frame does not count this swing as a turn of the parent.
    _previousWorldRotation = WorldRotation();
}

float RotationSpring::WorldRotation() const {
    return Math::ToPositiveAngle(Transform().EulerAngles().z);
}

float RotationSpring::LocalRotation() const {
    return Math::ToPositiveAngle(Transform().LocalEulerAngles().z);
}

void RotationSpring::SetLocalRotation(float degrees) {
    Transform().SetLocalEulerAngles({0.f, 0.f, degrees});
}

namespace RotationSpringExtensison {
void SetTarget(RotationSpring& spring, engine::Vector2 direction) {
    const float angle = Math::AngleDegrees(engine::Vector2(1.f, 0.f), direction);
    // The cross product (1, 0) x direction is direction.y: below 0 the turn is clockwise.
    spring.SetTarget(direction.y < 0.f ? -angle : angle);
}
} // namespace RotationSpringExtensison

} // namespace foundation
