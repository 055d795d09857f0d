// Makes an object's turn about z lag behind its parent's and swing back to its
// rest angle (the local angle it had when created), always the short way.
// Runs late in each frame on scaled game time. Writing the angle drops any
// turn about x and y.
#pragma once

#include <engine/core/math_types.h>
#include <engine/scene/component.h>
#include <foundation/springs/spring_extensions.h>

namespace foundation {

class RotationSpring final : public engine::Component {
public:
    /// Authored parameters; the destination (the rest angle) and the velocity in degrees.
    SpringExtensions::Spring1 spring;

    /// The angle (degrees) to swing to.
    void SetTarget(float degrees);

    static void Describe(engine::Schema<RotationSpring>& schema) {
        schema.Field("spring", &RotationSpring::spring);
        schema.Operation("SetTarget", &RotationSpring::SetTarget);
    }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// The z Euler angles in degrees, 0 to 360.
    float WorldRotation() const;
    float LocalRotation() const;
    void SetLocalRotation(float degrees);

    float _previousWorldRotation = 0.f;
};

namespace RotationSpringExtensison {
/// Swings to the direction's signed angle from +x, -180 to 180 degrees (0 for a
/// zero direction).
void SetTarget(RotationSpring& spring, engine::Vector2 direction);
} // namespace RotationSpringExtensison

} // namespace foundation
