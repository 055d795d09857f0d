// ChainLightningOnHit: sets off chain lightning from a projectile's hits. Every
// hit adds the lightning chance to one accumulator that all projectiles share
// (it starts at a random point once per program, drawn at the first hit that
// can proc), and each time it passes 1 a
// proc strikes: a tier roll (normal, critical, mega-critical) sets the jumps,
// the damage and the looks, the chain runs over every other target of the room,
// and the lightning sound plays (also when no strike follows). Nothing happens
// while lightning is locked or its chance is 0. Only the base projectile's hit
// raises the event it listens to, so hammer landings and staff ticks never proc.
//
//   components:
//     ChainLightningOnHit: { _projectile: ., _params: weapons/chain_lightning }
#pragma once

#include <memory>

#include <engine/core/ref.h>
#include <engine/render/material.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/weapons/chain_lightning.h>
#include <game/combat/weapons/chain_lightning_params.h>
#include <game/model/stats/stats.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class IDamageable;
class Projectile;

class ChainLightningOnHit final : public engine::Component {
public:
    static void Describe(engine::Schema<ChainLightningOnHit>& schema);

    /// Adds the chance to the shared accumulator; a proc when it reaches 1 (1 is then taken off).
    static bool TryRollLightningProc(float procChance);
    /// Jumps after the first strike.
    static int GetLightningChainCount(const model::Weapon& weapon, ChainLightningTier tier);
    static float GetLightningDamage(const model::Weapon& weapon, ChainLightningTier tier);
    /// The shared accumulator; below 0 until the first roll.
    static float LightningProcProgress() noexcept { return s_lightningProcProgress.Get(); }
    static void SetLightningProcProgress(float progress) noexcept { s_lightningProcProgress = progress; }

    ChainLightningTier RollCritTier(const model::Weapon& weapon) const;
    foundation::PoolHandle<effects::VFX> GetHitVFXPool(ChainLightningTier tier) const;
    std::shared_ptr<engine::Material> GetChainMaterial(ChainLightningTier tier) const;
    bool IsConfigured() const noexcept { return _isConfigured; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnProjectileHit(IDamageable& target);

    inline static engine::Static<float> s_lightningProcProgress{-1.f};

    engine::Ref<Projectile> _projectile;
    engine::Ref<ChainLightningParams> _params;
    foundation::PoolHandle<effects::VFX> _normalHitVFXPool;
    foundation::PoolHandle<effects::VFX> _critHitVFXPool;
    foundation::PoolHandle<effects::VFX> _megaCritHitVFXPool;
    foundation::PoolHandle<effects::VFX> _chainVFXPool;
    /// Refilled at each proc; shared with the chains still running.
    std::shared_ptr<ChainLightning::TargetSet> _chainTargets = std::make_shared<ChainLightning::TargetSet>();
    bool _isConfigured = false;
};

} // namespace game::combat
