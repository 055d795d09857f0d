/*
 * Flies a pin that damages what it rolls through, bounces off walls and shrinks until it ends. A
 * launch reads the stats and opens the physics step, which looks for a wall ahead, shrinks the pin
 * and checks its age. Walls are found by that sweep and by solid contacts; both share one bounce
 * cooldown and one count of bounces left. A pin that crashes stays active but hidden while its
 * crash particles play, and then ends. Creation records the authored state and a reset restores
 * it, because the object is reused.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/audio/audio_system.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/physics/collider.h>
#include <engine/physics/physics.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/particles/trail_renderer.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <foundation/math/approximately.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/weapons/projectile_extensions.h>
#include <game/combat/weapons/rolling_pin_projectile.h>
#include <game/combat/weapons/rolling_pin_thrower.h>

namespace game::combat {

namespace {

/// Normals and directions this short or shorter have no direction.
constexpr float NO_DIRECTION_SQUARED = 0.0001f;
// At or below this speed there is no usable direction of travel, and the wall sweep would divide
// by almost zero.
constexpr float NO_SPEED = 0.0001f;

// The timers here all read this one clock, the same game time that LaunchTime is kept in, so they
// can be compared with each other.
float Now() {
    return engine::Time::GameTime();
}

float Dot(engine::Vector2 a, engine::Vector2 b) noexcept {
    return a.x * b.x + a.y * b.y;
}

float LengthSquared(engine::Vector2 v) noexcept {
    return Dot(v, v);
}

/// Normalised when longer than the no-direction limit, else the fallback.
engine::Vector2 NormalizedOr(engine::Vector2 v, engine::Vector2 fallback) noexcept {
    // The limit is compared with the squared length, so it stands for a length of 0.01. (3, 4)
    // gives (0.6, 0.8), while (0.003, 0.004) has a squared length of 0.000025 and gives the
    // fallback.
    return LengthSquared(v) > NO_DIRECTION_SQUARED ? v / std::sqrt(LengthSquared(v)) : fallback;
}

void PlayOneShot(const engine::AudioClip& clip, const engine::Ref<engine::MixerGroup>& group, float pitch) {
    if (!clip) return;
    engine::OneShot options;
    options.group = group;
    options.pitch = pitch;
    engine::SoundManager::PlayEffect(clip, options);
}

} // namespace

void RollingPinProjectile::Describe(engine::Schema<RollingPinProjectile>& schema) {
    // The base's fields are registered first, so a pin is authored with the same projectile keys
    // as the other kinds.
    DescribeProjectile(schema);
    schema.Field("_scalingTransform", &RollingPinProjectile::_scalingTransform);
    schema.Field("_wallLayerMask", &RollingPinProjectile::_wallLayerMask);
    schema.Field("_minimumScaleToLive", &RollingPinProjectile::_minimumScaleToLive);
    schema.Field("_destroyOnWallHitIfCannotBounce", &RollingPinProjectile::_destroyOnWallHitIfCannotBounce);
    schema.Field("_clearHitListOnBounce", &RollingPinProjectile::_clearHitListOnBounce);
    schema.Field("_maxLifetime", &RollingPinProjectile::_maxLifetime);
    schema.Field("_launchWallGraceTime", &RollingPinProjectile::_launchWallGraceTime);
    schema.Field("_launchWallGraceDistance", &RollingPinProjectile::_launchWallGraceDistance);
    schema.Field("_finalCollisionParticleTimeout", &RollingPinProjectile::_finalCollisionParticleTimeout);
    schema.Field("_bounceCooldown", &RollingPinProjectile::_bounceCooldown);
    schema.Field("_postBounceSeparation", &RollingPinProjectile::_postBounceSeparation);
    schema.Field("_nonTriggerCollider", &RollingPinProjectile::_nonTriggerCollider);
    schema.Field("_temporaryNonTriggerColliderSize", &RollingPinProjectile::_temporaryNonTriggerColliderSize);
    schema
        .Field("_temporaryNonTriggerColliderSizeDuration",
               &RollingPinProjectile::_temporaryNonTriggerColliderSizeDuration)
        .AtLeast(0.f);
    schema.Field("_bounceSounds", &RollingPinProjectile::_bounceSounds);
    schema.Field("_bounceSoundPitchRange", &RollingPinProjectile::_bounceSoundPitchRange);
    schema.Field("_finalCollisionSound", &RollingPinProjectile::_finalCollisionSound);
    schema.Field("_bounceAudioGroup", &RollingPinProjectile::_bounceAudioGroup);
    schema.Field("_crashAudioGroup", &RollingPinProjectile::_crashAudioGroup);
}

// --- Geometry ---

engine::Vector2 RollingPinProjectile::GetImpactNormal(engine::Vector2 wallNormal,
                                                      engine::Vector2 incomingDirection) {
    // The substitute (1, 0) serves only the facing test below; it never becomes the result.
    const engine::Vector2 incoming = NormalizedOr(incomingDirection, {1.f, 0.f});
    // A missing wall normal is replaced by the reverse of the motion, as if the wall stood
    // straight ahead. If the motion is too short as well, the result is a zero vector, which
    // callers must be ready for.
    const engine::Vector2 normal = NormalizedOr(wallNormal, -NormalizedOr(incomingDirection, {0.f, 0.f}));
    // The result must face against the motion, whichever way round the physics reports it. Moving
    // along (1, 0), a reported normal of (1, 0) is turned into (-1, 0).
    return Dot(normal, incoming) > 0.f ? -normal : normal;
}

// Mirrors the motion on one axis instead of reflecting it about the exact normal. (0.6, 0.8)
// becomes (-0.6, 0.8) at a vertical surface and (0.6, -0.8) at a horizontal one. In a corner, with
// both flags set, it goes straight back as (-0.6, -0.8).
engine::Vector2 RollingPinProjectile::GetBounceDirection(engine::Vector2 incomingDirection,
                                                         bool hitVerticalSurface, bool hitHorizontalSurface,
                                                         engine::Vector2 accumulatedNormal) {
    if (hitVerticalSurface && hitHorizontalSurface) return -incomingDirection;
    // With neither flag set, the larger part of the summed normal picks the axis, and a tie
    // mirrors x.
    const bool mirrorX = hitVerticalSurface || (!hitHorizontalSurface && std::abs(accumulatedNormal.x) >=
                                                                             std::abs(accumulatedNormal.y));
    const engine::Vector2 mirrored = mirrorX ? engine::Vector2(-incomingDirection.x, incomingDirection.y)
                                             : engine::Vector2(incomingDirection.x, -incomingDirection.y);
    return SafeNormalize(mirrored);
}

// Returns a unit vector along x or y. Ties go to x and zero counts as positive, so (-3, 3) gives
// (-1, 0) and (0, 0) gives (1, 0).
engine::Vector2 RollingPinProjectile::SnapToDominantAxis(engine::Vector2 direction) {
    const auto sign = [](float value) { return value < 0.f ? -1.f : 1.f; };
    if (std::abs(direction.x) >= std::abs(direction.y)) return {sign(direction.x), 0.f};
    return {0.f, sign(direction.y)};
}

bool RollingPinProjectile::IsWallLayer(int layer) const noexcept {
    // The range test comes first because shifting by a negative or too large count is undefined.
    // Layer 3 is a wall when the mask has the bit of value 8.
    return layer >= 0 && layer < 32 && ((_wallLayerMask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

// --- Moving ---

engine::Vector2 RollingPinProjectile::Position() const {
    // The body's position is preferred because the pin is moved through its body; the transform
    // stands in only when there is none.
    if (const engine::RigidBody* body = Body()) return body->Position();
    const engine::Vector3 position = Transform().Position();
    return {position.x, position.y};
}

void RollingPinProjectile::MoveBy(engine::Vector2 offset) {
    if (engine::RigidBody* body = Body()) {
        body->SetPosition(body->Position() + offset);
        return;
    }
    Transform().SetPosition(Transform().Position() + engine::Vector3(offset, 0.f));
}

void RollingPinProjectile::SetVelocity(engine::Vector2 velocity) {
    if (engine::RigidBody* body = Body()) body->SetVelocity(velocity);
}

engine::Vector2 RollingPinProjectile::Velocity() const {
    const engine::RigidBody* body = Body();
    return body ? body->Velocity() : engine::Vector2(0.f);
}

// --- The throw ---

void RollingPinProjectile::InitProjectileStats() {
    const model::Weapon& weapon = WeaponStats();
    _bouncesLeft = weapon.rollingPinBounces;
    _currentSizeMultiplier = weapon.rollingPinStartSize;
    _baseBounceSpeed = _currentBounceSpeed = ProjectileExtensions::GetSpeed(*this);
    _launchPosition = Position();
    _isWaitingForFinalCollisionParticles = false;
    _finalCollisionEffectStartTime = -999.f;
    // A time far in the past, so that the bounce cooldown does not hold back the first wall of a
    // new throw.
    _lastBounceTime = -999.f;
    RestoreFlightVisuals();
    ApplyScale();
    ApplyTemporaryColliderSize();
    // Set last: until then OnPhysicsStep ignores the pin, so it never works with the numbers of an
    // earlier throw.
    _isInitialized = true;
}

void RollingPinProjectile::LaunchInDirection(engine::Vector2 direction) {
    const engine::Vector2 normalized = SafeNormalize(direction);
    SetDirection(normalized);
    const float speed = ProjectileExtensions::GetSpeed(*this);
    // Both speeds start equal. The base stays fixed for the whole throw, while the current one
    // grows with each bounce.
    _baseBounceSpeed = _currentBounceSpeed = speed;
    SetVelocity(normalized * speed);
}

// --- Size ---

void RollingPinProjectile::ApplyScale() {
    if (engine::SceneObject* scaling = _scalingTransform.TryGet())
        scaling->Transform().SetLocalScale(_baseVisualScale * _currentSizeMultiplier);
    // Raised even when no scaling object is set, so listeners learn the size either way. The scale
    // is relative to the authored one: an authored 2 at multiplier 0.5 shows as 1.
    _onSizeChanged.Raise(_currentSizeMultiplier);
}

// Gives the solid capsule a smaller size for a short time after launch. Each side is limited on
// its own: a wanted (0.5, 3) on an original (1, 2) gives (0.5, 2).
void RollingPinProjectile::ApplyTemporaryColliderSize() {
    engine::CapsuleCollider* collider = _nonTriggerCollider.TryGet();
    if (!collider || _temporaryNonTriggerColliderSizeDuration <= 0.f) return;
    // The temporary size can only make the capsule smaller.
    const engine::Vector2 size = glm::min(glm::max(_temporaryNonTriggerColliderSize, engine::Vector2(0.f)),
                                          _originalNonTriggerColliderSize);
    // A size equal to the original changes nothing, so no restore is scheduled.
    if (foundation::Approximately(size.x, _originalNonTriggerColliderSize.x) &&
        foundation::Approximately(size.y, _originalNonTriggerColliderSize.y))
        return;
    collider->SetSize(size);
    _nonTriggerColliderSizeIsTemporary = true;
    _restoreNonTriggerColliderSizeTime = Now() + _temporaryNonTriggerColliderSizeDuration;
}

// Can be called at any time, also when no temporary size is active, which is why a reset calls it
// without asking.
void RollingPinProjectile::RestoreColliderSize() {
    if (engine::CapsuleCollider* collider = _nonTriggerCollider.TryGet())
        collider->SetSize(_originalNonTriggerColliderSize);
    _nonTriggerColliderSizeIsTemporary = false;
    _restoreNonTriggerColliderSizeTime = -1.f;
}

// --- Every physics step ---

void RollingPinProjectile::OnPhysicsStep() {
    if (!IsActive() || !_isInitialized) return;
    // Comes before the waiting check, so the size is given back on time even during a crash.
    if (_nonTriggerColliderSizeIsTemporary && Now() >= _restoreNonTriggerColliderSizeTime)
        RestoreColliderSize();
    if (_isWaitingForFinalCollisionParticles) {
        WaitForFinalCollisionParticles();
        return;
    }
    HandleSweptWallBounce();
    // The sweep may just have started the final crash, and a crashing pin must neither shrink nor
    // expire.
    if (_isWaitingForFinalCollisionParticles) return;

    const float duration = WeaponStats().rollingPinDuration;
    // A duration is the time the multiplier takes to lose 1. With duration 4 it loses 0.25 a
    // second, so a pin starting at 1 with a minimum of 0.2 lives 3.2 seconds if it kills nothing.
    // Zero or less turns shrinking off.
    if (duration > 0.f) {
        _currentSizeMultiplier =
            std::max(0.f, _currentSizeMultiplier - engine::Time::PHYSICS_STEP / duration);
        ApplyScale();
        if (_currentSizeMultiplier <= _minimumScaleToLive) {
            ExpireProjectile();
            return;
        }
    }
    // Ends pins that shrinking has not ended, such as those that keep growing by kills.
    if (Now() - LaunchTime() >= _maxLifetime) ExpireProjectile();
}

// Casts the solid capsule along the path of the coming step, so a fast pin meets a wall before it
// can pass into or through it. Without a solid, enabled capsule, only contacts find walls.
void RollingPinProjectile::HandleSweptWallBounce() {
    const engine::CapsuleCollider* collider = _nonTriggerCollider.TryGet();
    if (!collider || !collider->IsActiveAndEnabled()) return;
    const engine::Vector2 velocity = Velocity();
    const float speed = std::sqrt(LengthSquared(velocity));
    if (speed <= NO_SPEED || Now() < _lastBounceTime + _bounceCooldown) return;

    // The path of one step plus a skin: at speed 10 and a step of 0.02 seconds that is 0.2 plus
    // the skin.
    const float distance = speed * engine::Time::PHYSICS_STEP + WallSweepSkin;
    if (distance <= WallSweepSkin) return;
    const engine::Vector2 u = velocity / speed;
    const std::int32_t count =
        engine::Physics::Cast(*collider, u, distance, _wallContactFilter, _wallSweepHits);
    if (count <= 0) return;

    float nearest = std::numeric_limits<float>::infinity();
    for (std::int32_t i = 0; i < count; ++i) {
        if (_wallSweepHits[i].collider.TryGet()) nearest = std::min(nearest, _wallSweepHits[i].distance);
    }
    // Still infinite when each reported collider is already gone; there is no wall to answer then.
    if (!std::isfinite(nearest)) return;

    BounceAxes axes;
    // A second pass is needed because the nearest distance must be known first. Walls about as
    // near as that one are taken together, so a pin running into a corner sees both sides and
    // turns straight back; walls farther off must not bend the bounce.
    for (std::int32_t i = 0; i < count; ++i) {
        const engine::CastHit& hit = _wallSweepHits[i];
        if (!hit.collider.TryGet() || hit.distance > nearest + CornerSweepDistanceTolerance) continue;
        const engine::Vector2 n = GetImpactNormal(hit.normal, u);
        axes.hitVerticalSurface |= std::abs(n.x) > 0.5f;
        axes.hitHorizontalSurface |= std::abs(n.y) > 0.5f;
        axes.accumulatedNormal += n;
    }
    // Normals of opposite walls can cancel out; the reverse of the motion then stands in.
    const engine::Vector2 wallNormal = NormalizedOr(axes.accumulatedNormal, -u);
    if (ShouldIgnoreLaunchWallHit(wallNormal)) return;

    // Moves up to the wall but stops a skin short of it. A pin already closer than the skin stays
    // where it is instead of being moved backwards.
    MoveBy(u * std::max(nearest - WallSweepSkin, 0.f));
    if (_bouncesLeft > 0) {
        // No push-off is needed, since the move above left the skin as a gap.
        ResolveBounceFromNormals(axes, 0.f);
        return;
    }
    InvokeOnProjectileHitTerrain();
    if (_destroyOnWallHitIfCannotBounce) HandleFinalWallCollision();
}

// --- Contacts ---

void RollingPinProjectile::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* wall = collision.collider.TryGet();
    if (!wall || !IsWallLayer(wall->Object().Layer())) return;
    if (!IsActive() || _isWaitingForFinalCollisionParticles) return;

    // The object's own direction is used here, not the body's velocity; a bounce sets it and later
    // bounces start from it.
    const engine::Vector2 direction = Direction();
    engine::Vector2 wallNormal = -direction;
    if (collision.ContactCount() > 0) {
        engine::Vector2 sum{0.f};
        for (const engine::ContactPoint& contact : collision.contacts)
            sum += contact.normal;
        wallNormal = NormalizedOr(sum, -direction);
    }
    const engine::Vector2 n = GetImpactNormal(wallNormal, direction);
    if (ShouldIgnoreLaunchWallHit(n)) return;
    if (Now() < _lastBounceTime + _bounceCooldown) return;

    if (_bouncesLeft > 0) {
        // Without contact points there is no surface to mirror on, so the touch is announced but
        // neither turns the pin nor uses up a bounce.
        if (collision.ContactCount() == 0) {
            InvokeOnProjectileHitTerrain();
            return;
        }
        // The push away from the wall is capped: a separation of 0.05 moves the pin only 0.01.
        ResolveBounceFromNormals(GetImpactAxes(collision), std::min(_postBounceSeparation, 0.01f));
        return;
    }
    InvokeOnProjectileHitTerrain();
    if (_destroyOnWallHitIfCannotBounce) HandleFinalWallCollision();
}

RollingPinProjectile::BounceAxes
RollingPinProjectile::GetImpactAxes(const engine::Collision& collision) const {
    BounceAxes axes;
    const engine::Vector2 direction = Direction();
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Vector2 n = GetImpactNormal(contact.normal, direction);
        // The limit of 0.5 lets a slanted wall count as both kinds. A normal of (0.9, 0.44) is a
        // vertical surface only, while (0.71, 0.71) sets both flags and sends the pin straight
        // back.
        axes.hitVerticalSurface |= std::abs(n.x) > 0.5f;
        axes.hitHorizontalSurface |= std::abs(n.y) > 0.5f;
        axes.accumulatedNormal += n;
    }
    return axes;
}

void RollingPinProjectile::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive() || _isWaitingForFinalCollisionParticles || !DamageEnemies()) return;
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    IDamageable* target = lookup ? lookup->TryGetValue(other) : nullptr;
    // The hit list allows one hit per target until it is cleared. The target is entered before the
    // hit is dealt, so a further contact during HitTarget would find it already listed.
    if (!target || !_hitTargets.TryAdd(engine::Ref<IDamageable>(target))) return;
    // The pin rolls on through whatever it hits.
    HitTarget(target);
}

void RollingPinProjectile::OnEnemyKilled() {
    // The base raises the kill event first, so its listeners run before the cooldown and the size
    // change.
    Projectile::OnEnemyKilled();
    const model::Weapon& weapon = WeaponStats();
    if (RollingPinThrower* thrower = RollingPinThrower::Instance())
        thrower->ReduceCooldown(weapon.rechargeOnRollingPinKill);
    // The scale shows the growth at the next shrink step.
    _currentSizeMultiplier += weapon.rollingPinAdditionalSizePercentOnKill;
}

// --- Bouncing ---

bool RollingPinProjectile::ShouldIgnoreLaunchWallHit(engine::Vector2 wallNormal) const {
    if (_isWaitingForFinalCollisionParticles) return false;
    const float t = Now() - LaunchTime();
    if (t < 0.f || t > _launchWallGraceTime) return false;
    if (_launchWallGraceDistance > 0.f) {
        const engine::Vector2 fromLaunch = Position() - _launchPosition;
        if (LengthSquared(fromLaunch) > _launchWallGraceDistance * _launchWallGraceDistance) return false;
    }
    const engine::Vector2 d = NormalizedOr(Direction(), {0.f, 0.f});
    // The normals handed in face against the motion: only a wall the pin runs along is ignored.
    if (LengthSquared(wallNormal) <= NO_DIRECTION_SQUARED) return Dot(d, -d) >= 0.f;
    // Rolling along (1, 0), a floor normal of (0, 1) gives 0 and is ignored; a wall ahead with
    // normal (-1, 0) gives -1 and counts.
    return Dot(d, NormalizedOr(wallNormal, {0.f, 0.f})) >= 0.f;
}

// The shared bounce of sweep and contact. Callers check the bounces left and the cooldown
// beforehand; nothing is checked again here.
void RollingPinProjectile::ResolveBounceFromNormals(const BounceAxes& axes, float pushOff) {
    const engine::Vector2 d = SafeNormalize(Direction());
    const engine::Vector2 bounced =
        GetBounceDirection(d, axes.hitVerticalSurface, axes.hitHorizontalSurface, axes.accumulatedNormal);
    // Starts the cooldown for both ways of finding a wall.
    _lastBounceTime = Now();
    SetDirection(bounced);
    SetVelocity(bounced * _currentBounceSpeed);
    if (pushOff > 0.f) MoveBy(NormalizedOr(axes.accumulatedNormal, -d) * pushOff);
    // Raised while the pin already has its new direction but still its old speed and bounce count.
    InvokeOnProjectileHitTerrain();

    // Every bounce adds the same step of speed: after k bounces base x (1 + k (multiplier - 1)).
    _currentBounceSpeed += (WeaponStats().rollingPinBounceSpeedMultiplier - 1.f) * _baseBounceSpeed;
    // Applied again because the speed has grown. With base 10 and multiplier 1.2, the first bounce
    // leaves at 12 and the second at 14, not 14.4.
    SetVelocity(SafeNormalize(Direction()) * _currentBounceSpeed);
    if (!_bounceSounds.empty()) {
        const auto pick = engine::Random::Range(0, static_cast<std::int32_t>(_bounceSounds.size()));
        PlayOneShot(_bounceSounds[static_cast<std::size_t>(pick)], _bounceAudioGroup,
                    engine::Random::Range(_bounceSoundPitchRange.min, _bounceSoundPitchRange.max));
    }
    _bouncesLeft -= 1;
    // Forgetting the hit targets lets the pin damage the same enemies again on its way back.
    if (_clearHitListOnBounce) _hitTargets.Clear();
}

// --- The end ---

void RollingPinProjectile::ExpireProjectile() {
    if (!IsActive() || _isWaitingForFinalCollisionParticles) return;
    _onRollingPinExpired.Raise();
    OnFinalCollision();
}

void RollingPinProjectile::HandleFinalWallCollision() {
    if (_isWaitingForFinalCollisionParticles) return;
    // Set before anything else, so that a contact or physics step arriving from here on does not
    // start the crash twice.
    _isWaitingForFinalCollisionParticles = true;
    SetDamageEnemies(false);
    _finalCollisionEffectStartTime = Now();
    // Only the colliders are disabled, not the object: it must stay active for the crash particles
    // to play.
    for (const engine::Ref<engine::Collider>& collider : _colliders) {
        if (engine::Collider* live = collider.TryGet()) live->SetEnabled(false);
    }
    SetVelocity(engine::Vector2(0.f));

    for (const engine::Ref<engine::SpriteRenderer>& renderer : _spriteRenderers) {
        if (engine::SpriteRenderer* live = renderer.TryGet()) live->SetEnabled(false);
    }
    for (const engine::Ref<engine::TrailRenderer>& trail : _trailRenderers) {
        if (engine::TrailRenderer* live = trail.TryGet()) {
            live->SetEnabled(false);
            live->Clear();
        }
    }
    // The flight effects are cleared at once, so none of their particles hang in the air beside
    // the crash.
    for (const engine::Ref<engine::ParticleSystem>& system : _loopingParticles) {
        if (engine::ParticleSystem* live = system.TryGet()) {
            live->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
            live->Clear(true);
        }
    }
    bool anyCrashParticles = false;
    for (const engine::Ref<engine::ParticleSystem>& system : _finalCollisionParticles) {
        engine::ParticleSystem* live = system.TryGet();
        if (!live) continue;
        anyCrashParticles = true;
        // The crash objects were switched off at creation and launch, and an inactive one would
        // not play. Stopping and clearing first makes the effect start from its beginning.
        live->Object().SetActive(true);
        live->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        live->Clear(true);
        live->Play(true);
    }
    PlayOneShot(_finalCollisionSound, _crashAudioGroup, 1.f);
    // With no crash particles there is nothing to wait for, and the projectile ends within this
    // call.
    if (!anyCrashParticles) OnFinalCollision();
}

// Polled on each physics step of a crash. A single system that is still alive keeps the pin
// waiting.
void RollingPinProjectile::WaitForFinalCollisionParticles() {
    bool anyStarted = false;
    for (const engine::Ref<engine::ParticleSystem>& system : _finalCollisionParticles) {
        const engine::ParticleSystem* live = system.TryGet();
        if (!live) continue;
        if (live->IsAlive(true)) return;
        anyStarted |= live->PlaybackTime() > 0.f;
    }
    // Crash particles that never start are waited for a while, not for ever.
    if (_finalCollisionParticleTimeout > 0.f &&
        Now() < _finalCollisionEffectStartTime + _finalCollisionParticleTimeout && !anyStarted)
        return;
    // Reached once the particles have played out or the wait is over. With a timeout of 2 and a
    // crash at 5.0, particles that never start end the pin at 7.0; a timeout of zero does not wait
    // for a start at all.
    OnFinalCollision();
}

// --- Looks ---

void RollingPinProjectile::RestoreFlightVisuals() {
    for (std::size_t i = 0; i < _spriteRenderers.size(); ++i) {
        if (engine::SpriteRenderer* live = _spriteRenderers[i].TryGet())
            live->SetEnabled(_spriteRendererEnabledStates[i]);
    }
    for (std::size_t i = 0; i < _trailRenderers.size(); ++i) {
        if (engine::TrailRenderer* live = _trailRenderers[i].TryGet()) {
            live->SetEnabled(_trailRendererEnabledStates[i]);
            // A pooled pin jumps to its new start, and an uncleared trail could be drawn across
            // that gap.
            live->Clear();
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& system : _loopingParticles) {
        engine::ParticleSystem* live = system.TryGet();
        if (!live) continue;
        live->Clear(true);
        // Played only while active: a reset during deactivation leaves the loops silent, and the
        // next launch starts them.
        if (live->Object().ActiveInHierarchy()) live->Play(true);
    }
    SwitchOffCrashParticles();
}

void RollingPinProjectile::SwitchOffCrashParticles() {
    for (const engine::Ref<engine::ParticleSystem>& system : _finalCollisionParticles) {
        engine::ParticleSystem* live = system.TryGet();
        if (!live) continue;
        // The crash lives on a child of its own; the pin itself is never switched off here.
        if (&live->Object() != &Object()) live->Object().SetActive(false);
        live->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        live->Clear(true);
    }
}

// --- Lifecycle ---

void RollingPinProjectile::OnCreate() {
    Projectile::OnCreate();
    // Taken before any throw has scaled the object; later sizes are multiples of this one.
    if (const engine::SceneObject* scaling = _scalingTransform.TryGet())
        _baseVisualScale = scaling->Transform().LocalScale();

    const engine::CapsuleCollider* authored = _nonTriggerCollider.TryGet();
    // The sweep and the temporary size need a solid capsule. If the authored one is missing or a
    // trigger, the first solid capsule on the pin or its children is used, inactive ones included.
    if (!authored || authored->IsTrigger()) {
        std::vector<engine::CapsuleCollider*> capsules;
        Object().GetComponentsInChildren(capsules, engine::Include::Inactive);
        const auto solid = std::ranges::find_if(capsules, [](const auto* c) { return !c->IsTrigger(); });
        if (solid != capsules.end()) _nonTriggerCollider = *solid;
    }
    if (const engine::CapsuleCollider* solid = _nonTriggerCollider.TryGet())
        _originalNonTriggerColliderSize = solid->Size();

    std::vector<engine::Collider*> colliders;
    Object().GetComponentsInChildren(colliders, engine::Include::Inactive);
    for (engine::Collider* collider : colliders) {
        // Each list and its list of states grow together, because the restoring loops pair them by
        // index.
        _colliders.emplace_back(collider);
        _colliderEnabledStates.push_back(collider->Enabled());
    }
    std::vector<engine::SpriteRenderer*> sprites;
    Object().GetComponentsInChildren(sprites, engine::Include::Inactive);
    for (engine::SpriteRenderer* sprite : sprites) {
        _spriteRenderers.emplace_back(sprite);
        _spriteRendererEnabledStates.push_back(sprite->Enabled());
    }
    std::vector<engine::TrailRenderer*> trails;
    Object().GetComponentsInChildren(trails, engine::Include::Inactive);
    for (engine::TrailRenderer* trail : trails) {
        _trailRenderers.emplace_back(trail);
        _trailRendererEnabledStates.push_back(trail->Enabled());
    }
    std::vector<engine::ParticleSystem*> systems;
    Object().GetComponentsInChildren(systems, engine::Include::Inactive);
    // Looping decides the role: looping systems belong to the flight, all others to the crash. A
    // one-shot effect added to the template would therefore play at the final wall, not in flight.
    for (engine::ParticleSystem* system : systems)
        (system->Looping() ? _loopingParticles : _finalCollisionParticles).emplace_back(system);

    // Remembered because a crash switches the damage off, and the next use needs the authored
    // setting back.
    _defaultDamageEnemies = DamageEnemies();
    // Built once from the mask. Changing the mask afterwards would affect contacts through
    // IsWallLayer, but not the sweep.
    _wallContactFilter = engine::ContactFilter::Layers(_wallLayerMask);
    SwitchOffCrashParticles();
}

void RollingPinProjectile::OnEnable() {
    // A pin just drawn from the pool does nothing in the physics step until its launch has read
    // the stats.
    _isInitialized = false;
    _isWaitingForFinalCollisionParticles = false;
}

void RollingPinProjectile::ResetProperties() {
    // The base part clears what all projectiles share; the rest undoes what a throw, its bounces
    // and a crash changed on the pin.
    Projectile::ResetProperties();
    RestoreColliderSize();
    // Targets left in the list could not be hit by the next throw.
    _hitTargets.Clear();
    _baseBounceSpeed = _currentBounceSpeed = 0.f;
    _currentSizeMultiplier = 1.f;
    if (engine::SceneObject* scaling = _scalingTransform.TryGet())
        scaling->Transform().SetLocalScale(_baseVisualScale);
    _isInitialized = false;
    _isWaitingForFinalCollisionParticles = false;
    _launchPosition = Position();
    SetDamageEnemies(_defaultDamageEnemies);
    _finalCollisionEffectStartTime = -999.f;
    _lastBounceTime = -999.f;
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        // A crash disables all colliders, so without this a reused pin would pass through walls
        // and enemies. Each gets its authored state, not simply enabled.
        if (engine::Collider* live = _colliders[i].TryGet()) live->SetEnabled(_colliderEnabledStates[i]);
    }
    RestoreFlightVisuals();
}

} // namespace game::combat
