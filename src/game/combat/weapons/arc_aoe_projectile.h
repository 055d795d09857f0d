// ArcAoEProjectile: the hammer. Thrown at a point (or at a target's position
// at the throw), it flies there in an arc, spinning and growing from nothing,
// while its shadow grows on the ground below the landing point. On landing it
// damages and knocks back everything whose collider reaches within
// weapon.hammerAoESize of the point (each damageable once), shows its impact,
// may bounce on as a second hammer (weapon.hammerProcChance) to the healthiest
// target near the landing, fades out and goes back to the projectile pool.
//
// Its damage and knockback are the hammer's (ProjectileType Hammer); its hits
// are recorded as the hammer's, never critical, and raise no OnProjectileHit,
// so a hammer never sets off chain lightning.
//
// A life: drawn -> LaunchToPosition -> arc -> landing -> fade -> back to its
// pool. Releasing it at any point (the pool taking it back, the return to the
// kitchen) ends the flight, lets its shadow go and leaves nothing behind that
// could touch its next life.
//
//   components:
//     ArcAoEProjectile:
//       ProjectileType: Hammer
//       _layersToHit: 4   # Enemy
//       _renderer: Visual
//       _shadowPrefab: effects/hammer_shadow
//       _impactVfx: effects/hammer_impact
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite_renderer.h>
#include <engine/tasks/task.h>
#include <engine/tween/ease.h>
#include <engine/tween/tween_handle.h>
#include <foundation/pooling/pool_handle.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/weapons/projectile.h>
#include <game/effects/vfx.h>

namespace game::effects {
class VFXParticleSystem;
class VFXSprite;
} // namespace game::effects

namespace game::combat {

class ArcAoEProjectile final : public Projectile {
public:
    static void Describe(engine::Schema<ArcAoEProjectile>& schema);

    /// Throws at the target's position as it stands now; nothing is followed.
    void LaunchAtTarget(IDamageable* target) override;
    /// Starts the flight to the world point and raises OnLaunchProjectile once.
    void LaunchToPosition(engine::Vector2 position) override;
    /// Damage and knockback of one target; no OnProjectileHit and no kill reaction.
    void HitTarget(IDamageable* target) override;

    /// The landing's hits: every damageable on the hit layers whose collider reaches within
    /// weapon.hammerAoESize of the point, each once.
    void HitTargetsInAoE(engine::Vector2 impactPosition);
    /// Maybe bounces on as a new hammer from the landing point.
    void TryProcHammerChain(engine::Vector2 impactPosition);
    /// The healthiest target near the landing, preferring one not among `excluded`.
    IDamageable* TryGetChainTarget(engine::Vector2 impactPosition,
                                   std::span<const engine::Ref<IDamageable>> excluded) const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void ResetProperties() override;

private:
    /// The flight numbered `flight`; whatever ends it, the hammer is back in its pool afterwards
    /// unless another flight has begun.
    engine::Task<> LaunchToPositionAsync(engine::Vector2 position, engine::CancellationToken token,
                                         std::uint32_t flight);
    /// The arc, the landing's hits, the bounce and the fade; the hammer goes back to its pool at the
    /// end (OnFinalCollision).
    engine::Task<> FlyAndLand(engine::Vector2 position, engine::CancellationToken token);
    engine::TweenHandle ArcAnimation(engine::Vector2 position, engine::Vector3 startScale,
                                     engine::Vector3 endScale, float rotation);
    engine::Task<> ShadowAnimation(engine::Ref<effects::VFX> shadow, engine::CancellationToken token);

    std::uint32_t _layersToHit = 0;
    float _chainDistanceLimit = 5.f; ///< World units around the landing point.
    engine::TemplateRef<effects::VFXParticleSystem> _impactVfx;
    engine::TemplateRef<effects::VFXSprite> _shadowPrefab;
    engine::Ref<engine::SpriteRenderer> _renderer;
    float _arcDuration = 0.25f; ///< Seconds of game time in the air.
    float _riseHeight = 2.f;    ///< World units above the higher of start and landing.
    float _rotation = 720.f;    ///< Degrees of spin over the flight.
    float _startScale = 0.f;
    float _endScale = 3.f;
    float _fadeDuration = 0.4f; ///< Seconds of game time after the landing.
    float _riseRelative = 0.5f; ///< Share of the flight spent rising, 0 to 1.
    engine::Ease _scaleEase = engine::Ease::Linear;
    engine::Ease _fadeEase = engine::Ease::Linear;
    engine::Ease _rotateEase = engine::Ease::Linear;
    engine::Ease _riseEase = engine::Ease::Linear;
    engine::Ease _fallEase = engine::Ease::Linear;
    float _shadowDelay = 0.f; ///< Seconds into the flight when the shadow starts to grow.
    float _shadowStartScale = 0.f;
    float _shadowEndScale = 3.f;
    float _shadowEndFade = 0.75f; ///< The shadow's opacity at the landing.
    engine::Ease _shadowScaleEase = engine::Ease::Linear;
    engine::Ease _shadowFadeEase = engine::Ease::Linear;

    foundation::PoolHandle<effects::VFX> _shadowVfxPool;
    foundation::PoolHandle<effects::VFX> _impactVfxPool;
    /// Every target the current landing hit.
    std::vector<engine::Ref<IDamageable>> _impactedTargets;
    /// The current landing's targets still to be hit.
    std::vector<engine::Ref<IDamageable>> _targetsToHit;
    /// The current flight, cancelled when the hammer is put away.
    std::optional<foundation::ChildCancellationTokenSource> _cts;
    std::uint32_t _flight = 0; ///< Counts the throws: the current flight's number.
};

} // namespace game::combat
