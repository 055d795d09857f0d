// TargetWeaponRandom: the hammer launcher that throws at the target with the
// most health within reach of the cook (the nearer one on equal health). An
// interval that finds nobody in reach keeps counting, so the hammer flies in
// the first physics step in which a target comes within reach.
//
//   components:
//     TargetWeaponRandom: { spawnProjectileOnFire: Hammer, _enemyLayers: 4 }   # Enemy
#pragma once

#include <cstdint>

#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/weapons/hammer_launcher.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class TargetWeaponRandom final : public HammerLauncher {
public:
    static void Describe(engine::Schema<TargetWeaponRandom>& schema);

    /// The healthiest target within the distance limit on the enemy layers; nullptr for none.
    IDamageable* TryGetHighestHealthTarget() const;
    void ThrowProjectile(IDamageable* target);

protected:
    void OnIntervalElapsed() override;

private:
    std::uint32_t _enemyLayers = 0;
    float _distanceLimit = 5.f; ///< World units from the cook.
};

} // namespace game::combat
