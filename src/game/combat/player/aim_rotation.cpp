/*
 * Converts an aim vector to a z rotation and eases a transform toward it.
 */
#include <algorithm>
#include <cmath>

#include <engine/scene/transform.h>
#include <game/combat/player/aim_rotation.h>

namespace game::combat {

engine::Quaternion AimRotation(engine::Vector2 aim) {
    // An aim of (0, 1) gives a quarter turn; (0, 0) gives 0.
    const float radians = std::atan2(aim.y, aim.x);
    return glm::angleAxis(radians, engine::Vector3(0.f, 0.f, 1.f));
}

void EaseTowardAim(engine::Transform& target, engine::Vector2 aim, float rotationSpeed, float deltaTime) {
    // Speed 10 over 0.02 s covers 0.2 of the way; the clamp stops long frames overshooting.
    const float fraction = std::clamp(rotationSpeed * deltaTime, 0.f, 1.f);
    const engine::Quaternion from = target.Rotation();
    engine::Quaternion to = AimRotation(aim);
    if (glm::dot(from, to) < 0.f) to = -to; // the shorter way round
    const engine::Quaternion blended = from * (1.f - fraction) + to * fraction;
    // A weighted sum of unit quaternions is generally shorter than 1.
    const float length = glm::length(blended);
    target.SetRotation(length > 0.f ? blended / length : to);
}

} // namespace game::combat
