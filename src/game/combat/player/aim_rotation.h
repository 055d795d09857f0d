// The turn both aimers share: ease a transform about z toward the angle of an
// aim vector, by the normalised linear interpolation of rotations the shorter
// way round, a fraction clamp01(rotationSpeed x frame time) each frame.
#pragma once

#include <engine/core/math_types.h>

namespace engine {
class Transform;
}

namespace game::combat {

/// The rotation about z that points the right axis along the vector.
engine::Quaternion AimRotation(engine::Vector2 aim);
/// Eases `target` toward AimRotation(aim) by the fraction clamp01(rotationSpeed x deltaTime).
void EaseTowardAim(engine::Transform& target, engine::Vector2 aim, float rotationSpeed, float deltaTime);

} // namespace game::combat
