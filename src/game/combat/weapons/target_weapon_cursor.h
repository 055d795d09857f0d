// TargetWeaponCursor: the hammer launcher that throws where the cook aims. With
// a mouse, pen or finger the hammer lands on the aimed point; with a stick it
// lands 5 units from the cook along the stick's last direction that pointed
// somewhere (also once the stick is let go). The throw comes at the end of
// every interval, also when nothing is there to hit; a stick that never
// pointed anywhere throws nothing.
//
//   components:
//     TargetWeaponCursor: { spawnProjectileOnFire: Hammer }
#pragma once

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/camera.h>
#include <game/combat/weapons/hammer_launcher.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class GoldenSlimeBoostsManager;

class TargetWeaponCursor final : public HammerLauncher {
public:
    /// How far a hammer thrown along a stick's direction lands from the cook.
    static constexpr float DIRECTIONAL_THROW_DISTANCE = 5.f;

    static void Describe(engine::Schema<TargetWeaponCursor>& schema);

    /// Throws to the point DIRECTIONAL_THROW_DISTANCE along the direction; nothing for a direction
    /// of (almost) no length.
    void ThrowProjectileDirection(engine::Vector2 direction);
    /// Throws to a world point.
    void ThrowProjectile(engine::Vector2 position);
    /// Subscriber of the hub's AimScreen.
    void CacheScreen(engine::Vector2 pos);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnIntervalElapsed() override;

private:
    /// Authored beside the launcher; nothing here reads it.
    engine::Ref<GoldenSlimeBoostsManager> goldenSlimeBoostsManager;
    engine::Vector2 _aimInput{0.f};
    /// The latest stick direction that pointed somewhere.
    engine::Vector2 _lastStickAim{0.f};
    engine::Ref<engine::Camera> _camera;
    engine::Ref<flow::InputListener> inputListener;
};

} // namespace game::combat
