// RollingPinProjectile: the rolling pin once thrown. It rolls in a straight
// line, passes through enemies and hits each one once (once per bounce unless
// authored otherwise), and bounces off walls along the nearest axis a limited
// number of times, a little faster with every bounce. It shrinks steadily and
// expires when it gets too small or too old; every kill makes it grow and
// gives the thrower back some of its cooldown. A wall met with no bounce left
// ends it with its crash effect: flight visuals off, crash particles and the
// crash sound, then back to the pool when the particles are done.
//
// Walls are found ahead of the physics engine: every physics step the solid
// capsule is swept along the pin's motion against the wall layers, and the
// physics engine's own wall contacts are a second chance. Right after the
// throw a short grace window ignores walls the pin runs along.
//
// The pin's object carries the body; the trigger that meets enemies and the
// solid capsule that meets walls sit under the scaling child.
//
//   components:
//     RigidBody: { type: Dynamic }
//     RollingPinProjectile: { ProjectileType: RollingPin, _rb: ., _scalingTransform: Scaling, _wallLayerMask:
//     256 }
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/physics_types.h>
#include <foundation/containers/set_span.h>
#include <foundation/math/closed_range.h>
#include <game/combat/weapons/projectile.h>

namespace engine {
class CapsuleCollider;
class Collider;
class MixerGroup;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

namespace game::combat {

class RollingPinProjectile final : public Projectile {
public:
    static void Describe(engine::Schema<RollingPinProjectile>& schema);

    static constexpr float WallSweepSkin = 0.01f;
    static constexpr float CornerSweepDistanceTolerance = 0.05f;

    /// What the contacts of one wall meeting say about its surfaces.
    struct BounceAxes {
        bool hitVerticalSurface = false;   ///< A wall on the left or right.
        bool hitHorizontalSurface = false; ///< A floor or ceiling.
        engine::Vector2 accumulatedNormal{0.f};
    };

    /// The wall's normal turned to face against the motion.
    static engine::Vector2 GetImpactNormal(engine::Vector2 wallNormal, engine::Vector2 incomingDirection);
    /// Back the way it came from a corner, otherwise mirrored on the wall's axis.
    static engine::Vector2 GetBounceDirection(engine::Vector2 incomingDirection, bool hitVerticalSurface,
                                              bool hitHorizontalSurface, engine::Vector2 accumulatedNormal);
    /// (sign x, 0) when |x| >= |y|, else (0, sign y); a sign of 0 counts as +.
    static engine::Vector2 SnapToDominantAxis(engine::Vector2 direction);

    bool IsWallLayer(int layer) const noexcept;
    bool CanBounce() const noexcept { return _bouncesLeft != 0; }
    std::uint32_t BouncesLeft() const noexcept { return _bouncesLeft; }
    float CurrentSizeMultiplier() const noexcept { return _currentSizeMultiplier; }
    float CurrentBounceSpeed() const noexcept { return _currentBounceSpeed; }
    bool IsInitialized() const noexcept { return _isInitialized; }
    /// The crash effect is playing; the pin is released when it is done.
    bool IsCrashing() const noexcept { return _isWaitingForFinalCollisionParticles; }

    /// The size multiplier after every scale update.
    engine::Event<float>& OnSizeChanged() noexcept { return _onSizeChanged; }
    /// When the pin shrinks away or grows too old.
    engine::Event<>& OnRollingPinExpired() noexcept { return _onRollingPinExpired; }

protected:
    void InitProjectileStats() override;
    void LaunchInDirection(engine::Vector2 direction) override;
    void ResetProperties() override;
    void OnEnemyKilled() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void ApplyScale();
    void ApplyTemporaryColliderSize();
    void RestoreColliderSize();

    void HandleSweptWallBounce();
    BounceAxes GetImpactAxes(const engine::Collision& collision) const;
    bool ShouldIgnoreLaunchWallHit(engine::Vector2 wallNormal) const;
    void ResolveBounceFromNormals(const BounceAxes& axes, float pushOff);

    void ExpireProjectile();
    void HandleFinalWallCollision();
    void WaitForFinalCollisionParticles();
    void RestoreFlightVisuals();
    void SwitchOffCrashParticles();

    engine::Vector2 Position() const;
    void MoveBy(engine::Vector2 offset);
    void SetVelocity(engine::Vector2 velocity);
    engine::Vector2 Velocity() const;

    // Authored.
    engine::Ref<engine::SceneObject> _scalingTransform;
    std::uint32_t _wallLayerMask = 0;
    float _minimumScaleToLive = 0.1f;
    bool _destroyOnWallHitIfCannotBounce = true;
    bool _clearHitListOnBounce = true;
    float _maxLifetime = 10.f;
    float _launchWallGraceTime = 0.08f;
    float _launchWallGraceDistance = 0.4f;
    float _finalCollisionParticleTimeout = 2.f;
    float _bounceCooldown = 0.03f;
    float _postBounceSeparation = 0.02f;
    engine::Ref<engine::CapsuleCollider> _nonTriggerCollider;
    engine::Vector2 _temporaryNonTriggerColliderSize{0.5f, 1.f};
    float _temporaryNonTriggerColliderSizeDuration = 0.2f;
    std::vector<engine::AudioClip> _bounceSounds;
    foundation::MinMax _bounceSoundPitchRange{0.9f, 1.1f};
    engine::AudioClip _finalCollisionSound;
    engine::Ref<engine::MixerGroup> _bounceAudioGroup;
    engine::Ref<engine::MixerGroup> _crashAudioGroup;

    // The pin's state.
    engine::Vector3 _baseVisualScale{1.f};
    float _currentSizeMultiplier = 1.f;
    std::uint32_t _bouncesLeft = 0;
    bool _isInitialized = false;
    bool _isWaitingForFinalCollisionParticles = false;
    float _finalCollisionEffectStartTime = -999.f;
    float _lastBounceTime = -999.f;
    engine::Vector2 _launchPosition{0.f};
    float _baseBounceSpeed = 0.f;
    float _currentBounceSpeed = 0.f;
    foundation::SetSpan<engine::Ref<IDamageable>> _hitTargets{16};
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<bool> _colliderEnabledStates;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<bool> _spriteRendererEnabledStates;
    std::vector<engine::Ref<engine::TrailRenderer>> _trailRenderers;
    std::vector<bool> _trailRendererEnabledStates;
    std::vector<engine::Ref<engine::ParticleSystem>> _loopingParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _finalCollisionParticles;
    bool _defaultDamageEnemies = true;
    engine::ContactFilter _wallContactFilter;
    std::array<engine::CastHit, 8> _wallSweepHits{};
    engine::Vector2 _originalNonTriggerColliderSize{0.f};
    float _restoreNonTriggerColliderSizeTime = -1.f;
    bool _nonTriggerColliderSizeIsTemporary = false;

    engine::Event<float> _onSizeChanged;
    engine::Event<> _onRollingPinExpired;
};

} // namespace game::combat
