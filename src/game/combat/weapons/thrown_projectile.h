// ThrownProjectile: the cone weapon's knife. Thrown at one damageable, it
// always reaches it: every physics step it places itself on a quadratic Bezier
// arc from the throw point to a point near the target's anchor (the centre of
// its main collider), which follows the target as it moves. It spins in the
// air, hits only its own target's main collider (or by force when the arc
// ends), sticks in the target for a moment, fades out and goes back to the
// projectile pool. A target lost on the way (dead, disabled, gone) releases
// the knife without damage.
//
// A short throw is faster and flatter: flight time and arc height are scaled
// by a distance factor from _minArcShorteningMultiplier (at distance 0) to 1
// (at the cone's range or beyond). A lifetime guard releases any knife that
// outlives its flight, stick and fade.
//
// States: flying -> hit (stuck to the target) -> fading -> released.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sprite.h>
#include <engine/render/sprite_renderer.h>
#include <engine/tasks/task.h>
#include <foundation/math/closed_range.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/weapons/projectile.h>

namespace game::combat {

class BasicEnemy;

class ThrownProjectile final : public Projectile {
public:
    static void Describe(engine::Schema<ThrownProjectile>& schema);

    /// p0 (1 - t)^2 + p1 2t (1 - t) + p2 t^2.
    static engine::Vector2 Bezier2(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                   float t) noexcept;
    /// 1 unless the cook's adrenaline widens its range.
    static float GetAdrenalineBaseAttackRangeMultiplier();

    /// The launch (launch time, OnLaunchProjectile), then the throw at the target.
    void LaunchAtTarget(IDamageable* target) override;
    /// Sets up the throw; a target that is not live starts no flight.
    void Launch(IDamageable* target);
    using Projectile::Launch;

    /// Waits the stick time (unless skipToFade), fades the renderers out, then releases the
    /// knife; a cancelled token ends it without releasing.
    engine::Task<> StickAndFadeAsync(bool skipToFade, engine::CancellationToken token);

    bool IsFlying() const noexcept { return _flying; }
    bool HasHit() const noexcept { return _hit; }
    /// Seconds of the current throw's flight.
    float EffectiveTravelTime() const;
    float Height() const noexcept { return _height; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    /// A live target: a component that still exists and is enabled.
    static bool TryGetLiveTargetComponent(const engine::Ref<IDamageable>& target, IDamageable*& component);
    bool TryGetLiveTargetAnchor(IDamageable*& target, engine::Transform*& anchor,
                                engine::Vector2& position) const;
    bool TryGetLiveTargetCollider(IDamageable*& target, engine::Collider*& collider) const;
    /// The target is live and, for a monster, still in the life it was thrown at.
    bool TryGetThrownAtTarget(IDamageable*& target) const;
    engine::Vector2 GetRandomOffset() const;
    void ReleaseSelf();
    void HandleHit(IDamageable* target, engine::Vector2 hitPosition);
    void ResetAlpha();
    void SetAlpha(float alpha);
    void ReparentUnderSpawner();

    float MaxTravelTime() const;
    float MaxRange() const;
    float MaxLifetime() const;

    foundation::MinMax _heightRange{0.5f, 1.5f}; ///< World units, perpendicular to the line.
    float _randomizeHitPositionRadius = 0.f;
    float _minArcShorteningMultiplier = 0.5f;
    bool _forceHitAtEnd = true;
    bool _randomizeSides = true; ///< Authored; nothing reads it.
    float _stickDuration = 1.f;  ///< Seconds of scaled game time.
    float _fadeDuration = 0.5f;  ///< Seconds of scaled game time.
    engine::Ref<engine::SceneObject> _visualRoot;
    float _fullSpinsOverDuration = 3.f;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    engine::Sprite _originalSprite;
    engine::Sprite _stuckSprite;
    std::uint32_t _hittableLayers = 0; ///< 0: any layer.

    engine::Ref<IDamageable> _target;
    /// The monster the knife sticks in, so that it leaves when that goes back to its pool.
    engine::Ref<BasicEnemy> _stuckIn;
    /// The life of a monster target at the throw: a pooled monster in its next life is another target.
    std::uint32_t _targetLife = 0;
    engine::Vector2 _startPosition{0.f};
    engine::Vector2 _randomOffset{0.f};
    float _height = 0.f;
    float _arcSide = 1.f; ///< +1 when the aimed point is right of the throw point (or level), else -1.
    float _t = 0.f;       ///< Flight progress, unclamped.
    float _distancePercentMultiplier = 0.f;
    bool _flying = false;
    bool _hit = false;
    std::vector<engine::Color> _originalColors;
    std::optional<foundation::ChildCancellationTokenSource> _cts;
};

} // namespace game::combat
