/*
 * Turns the stored aim into a throw whenever the launcher's interval ends. While the component is
 * enabled, the input listener pushes aim values into CacheScreen. OnIntervalElapsed then takes one
 * of two paths, a stick's last direction or a pointer's screen position put through the camera,
 * and both end in ThrowProjectile.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/weapons/target_weapon_cursor.h>
#include <game/flow/input/input_listener.h>

namespace game::combat {

namespace {

/// Squared length below which a direction points nowhere.
constexpr float MIN_DIRECTION_SQ = 0.0001f;

} // namespace

void TargetWeaponCursor::Describe(engine::Schema<TargetWeaponCursor>& schema) {
    schema.Field("goldenSlimeBoostsManager", &TargetWeaponCursor::goldenSlimeBoostsManager);
    DescribeLauncher(schema);
}

void TargetWeaponCursor::OnCreate() {
    _camera = engine::Camera::Main();
    inputListener = flow::InputListener::Instance();
}

void TargetWeaponCursor::OnEnable() {
    // Looks the listener up again if OnCreate found none; without it no aim value would arrive
    // during this enable.
    if (!inputListener) inputListener = flow::InputListener::Instance();
    if (flow::InputListener* input = inputListener.TryGet())
        input->AimScreen.Add(this, &TargetWeaponCursor::CacheScreen);
}

void TargetWeaponCursor::OnDisable() {
    if (flow::InputListener* input = inputListener.TryGet())
        input->AimScreen.Remove(this, &TargetWeaponCursor::CacheScreen);
}

void TargetWeaponCursor::CacheScreen(engine::Vector2 pos) {
    _aimInput = pos;
    const flow::InputListener* input = inputListener.TryGet();
    // The limit is on the squared length, so the stick must be out by about 0.01: (0.006, 0.006)
    // gives 0.000072 and leaves the older direction in place.
    if (input && input->IsAimFromStick() && glm::dot(pos, pos) >= MIN_DIRECTION_SQ) _lastStickAim = pos;
}

void TargetWeaponCursor::ThrowProjectileDirection(engine::Vector2 direction) {
    if (glm::dot(direction, direction) < MIN_DIRECTION_SQ) return;
    const engine::Vector3 from = Transform().Position();
    // From (2, 1) along (0, 3) the hammer lands at (2, 6): the input's length does not change the
    // reach.
    ThrowProjectile(engine::Vector2(from.x, from.y) + SafeNormalize(direction) * DIRECTIONAL_THROW_DISTANCE);
}

void TargetWeaponCursor::ThrowProjectile(engine::Vector2 position) {
    if (SpawnProjectileOnFire* launcher = Launcher()) launcher->FireProjectilePosition(position);
}

void TargetWeaponCursor::OnIntervalElapsed() {
    // Cleared ahead of the exits below, so an interval that throws nothing is used up too.
    _attackTimer = 0.f;
    const flow::InputListener* input = inputListener.TryGet();
    // A stick's value is a direction, also at rest: never a place on the screen. A hammer has no
    // straight flight, so along a stick it arcs to a point ahead of the cook.
    if (input && (input->HasDirectionalAimInput() || input->IsAimFromStick())) {
        ThrowProjectileDirection(SafeNormalize(_lastStickAim));
        return;
    }
    if (!_camera) _camera = engine::Camera::Main();
    const engine::Camera* camera = _camera.TryGet();
    if (!camera) return;
    // Converted at the throw, not when cached, so a camera that has moved since still gives the
    // world point now under the pointer.
    ThrowProjectile(camera->ScreenToWorldPoint(_aimInput));
}

} // namespace game::combat
