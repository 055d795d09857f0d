// HammerLauncher: what the cook's two hammer launchers share. Both count their
// fire interval on physics steps and throw a hammer through their projectile
// launcher once it has run out; TargetWeaponCursor throws at the aim,
// TargetWeaponRandom at the healthiest target nearby. Their numbers are read
// afresh from the weapon stats at every use: weapon.hammerFireRate throws per
// second, once weapon.hammerUnlocked is above 0. While the hammer is locked or
// has no fire rate, the timer stays at 0.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/combat/weapons/attack_timer.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>

namespace game::combat {

class HammerLauncher : public engine::Component, public IAttackTimer {
public:
    /// Throws per second.
    float FireRate() const;
    bool IsUnlocked() const;
    /// Seconds between throws; infinite while the fire rate is not above 0.
    float TotalTime() const override;
    float CurrentTimer() const override { return _attackTimer; }

protected:
    template <class T>
    static void DescribeLauncher(engine::Schema<T>& schema) {
        schema.Field("spawnProjectileOnFire", &HammerLauncher::spawnProjectileOnFire);
    }

    void OnPhysicsStep() override;
    /// The interval has run out; the launcher throws and restarts its timer as it sees fit.
    virtual void OnIntervalElapsed() = 0;

    SpawnProjectileOnFire* Launcher() const noexcept { return spawnProjectileOnFire.TryGet(); }

    engine::Ref<SpawnProjectileOnFire> spawnProjectileOnFire;
    float _attackTimer = 0.f; ///< Seconds since the last throw.
};

} // namespace game::combat
