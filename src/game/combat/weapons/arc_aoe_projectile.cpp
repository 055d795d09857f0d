/*
 * Flies a pooled hammer to a point, strikes what lies around the landing and hands the hammer
 * back. LaunchToPosition starts a coroutine under a fresh cancellation token; FlyAndLand then
 * awaits the arc, deals the hits, tries the bounce and fades the sprite, while the shadow runs
 * beside it on the same token. The hits fill _impactedTargets, which the bounce reads afterwards,
 * so that order matters. Cancelling the token ends both coroutines, and the flight number tells a
 * finished coroutine whether the hammer is still its own.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tween/sequence_builder.h>
#include <foundation/pooling/multi_pool.h>
#include <foundation/tween/tween_extensions.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/weapons/arc_aoe_projectile.h>
#include <game/combat/weapons/projectile_extensions.h>
#include <game/effects/flights/arc.h>
#include <game/effects/vfx_particle_system.h>
#include <game/effects/vfx_pool.h>
#include <game/effects/vfx_sprite.h>
#include <game/flow/game_manager.h>

namespace game::combat {

namespace {

// The tweens below take the address of this and the next three helpers, so each has the animated
// target first and the value second.
void SetOpacity(engine::SpriteRenderer& renderer, const float& alpha) {
    foundation::TweenExtensions::SetAlpha(alpha, renderer);
}

void SetUniformScale(engine::SceneObject& object, const float& scale) {
    object.Transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

void SetLocalScale(engine::SceneObject& object, const engine::Vector3& scale) {
    object.Transform().SetLocalScale(scale);
}

// Replaces only the z angle and keeps the x and y tilt the object already has.
void SetSpin(engine::SceneObject& object, const float& degrees) {
    engine::Vector3 angles = object.Transform().LocalEulerAngles();
    angles.z = degrees;
    object.Transform().SetLocalEulerAngles(angles);
}

} // namespace

// The strings are the keys written in content, as in the header's sample, so renaming one breaks
// the data that uses it.
void ArcAoEProjectile::Describe(engine::Schema<ArcAoEProjectile>& schema) {
    DescribeProjectile(schema);
    schema.Field("_layersToHit", &ArcAoEProjectile::_layersToHit);
    schema.Field("_chainDistanceLimit", &ArcAoEProjectile::_chainDistanceLimit).AtLeast(0.f);
    schema.Field("_impactVfx", &ArcAoEProjectile::_impactVfx);
    schema.Field("_shadowPrefab", &ArcAoEProjectile::_shadowPrefab);
    schema.Field("_renderer", &ArcAoEProjectile::_renderer);
    schema.Field("_arcDuration", &ArcAoEProjectile::_arcDuration);
    schema.Field("_riseHeight", &ArcAoEProjectile::_riseHeight);
    schema.Field("_rotation", &ArcAoEProjectile::_rotation);
    schema.Field("_startScale", &ArcAoEProjectile::_startScale);
    schema.Field("_endScale", &ArcAoEProjectile::_endScale);
    schema.Field("_fadeDuration", &ArcAoEProjectile::_fadeDuration);
    // A share of the flight, hence the bounds: 0.5 of a 0.25 second arc is 0.125 seconds of
    // rising.
    schema.Field("_riseRelative", &ArcAoEProjectile::_riseRelative).AtLeast(0.f).AtMost(1.f);
    schema.Field("_scaleEase", &ArcAoEProjectile::_scaleEase);
    schema.Field("_fadeEase", &ArcAoEProjectile::_fadeEase);
    schema.Field("_rotateEase", &ArcAoEProjectile::_rotateEase);
    schema.Field("_riseEase", &ArcAoEProjectile::_riseEase);
    schema.Field("_fallEase", &ArcAoEProjectile::_fallEase);
    schema.Field("_shadowDelay", &ArcAoEProjectile::_shadowDelay);
    schema.Field("_shadowStartScale", &ArcAoEProjectile::_shadowStartScale);
    schema.Field("_shadowEndScale", &ArcAoEProjectile::_shadowEndScale);
    schema.Field("_shadowEndFade", &ArcAoEProjectile::_shadowEndFade);
    schema.Field("_shadowScaleEase", &ArcAoEProjectile::_shadowScaleEase);
    schema.Field("_shadowFadeEase", &ArcAoEProjectile::_shadowFadeEase);
}

// Looks the effect pools up once per hammer. Without a VFXPool or a template the handle stays
// invalid, and the flight skips that effect through its IsValid checks.
void ArcAoEProjectile::OnCreate() {
    Projectile::OnCreate();
    effects::VFXPool* pool = effects::VFXPool::Instance();
    if (!pool) return;
    if (_shadowPrefab) _shadowVfxPool = (*pool)[_shadowPrefab];
    if (_impactVfx) _impactVfxPool = (*pool)[_impactVfx];
}

void ArcAoEProjectile::OnDisable() {
    // A hammer put away mid-flight lands nowhere: its next life starts clean.
    foundation::TryCancel(_cts);
    Projectile::OnDisable();
}

// Undoes what a landing leaves behind: the fade ends at opacity 0, so without the reset a reused
// hammer would fly unseen. Scale and spin need no reset, since the next arc writes them.
void ArcAoEProjectile::ResetProperties() {
    _impactedTargets.clear();
    _targetsToHit.clear();
    if (engine::SpriteRenderer* renderer = _renderer.TryGet()) SetOpacity(*renderer, 1.f);
}

void ArcAoEProjectile::LaunchAtTarget(IDamageable* target) {
    // The hammer has already been drawn from its pool, so with nothing to aim at it must go back;
    // no launch is raised in that case.
    if (!target) {
        foundation::PoolableExtensions::Release(static_cast<Projectile&>(*this));
        return;
    }
    LaunchToPosition(engine::Vector2(target->AsComponent().Transform().Position()));
}

void ArcAoEProjectile::LaunchToPosition(engine::Vector2 position) {
    // Ends any earlier flight first, so two coroutines never steer the same hammer.
    foundation::TryCancel(_cts);
    // This call also fills _cts, which the link below dereferences; the two cannot be swapped.
    const engine::CancellationToken token = foundation::GetCancellationTokenSource(*this, _cts);
    if (const flow::GameManager* game = flow::GameManager::Instance())
        foundation::LinkCancelNoAlloc(game->GameplayScreenClosedCancellationToken(), *_cts);
    // The counter is raised before the coroutine gets its copy, so the copy equals _flight until
    // the next throw.
    LaunchToPositionAsync(position, token, ++_flight).Forget();
    InvokeOnLaunchProjectile();
}

engine::Task<> ArcAoEProjectile::LaunchToPositionAsync(engine::Vector2 position,
                                                       engine::CancellationToken token,
                                                       std::uint32_t flight) {
    try {
        co_await FlyAndLand(position, token);
    } catch (const engine::OperationCanceledError&) {
        // Cut short: put away by its pool, or the run's screen closed under it.
    }
    // A flight that ended with the run's screen leaves the hammer drawn: it goes back to its pool
    // here, or it would stay out, shown in no room and never drawn again, one more every run.
    // One put away and thrown anew is another flight's, and stays.
    if (flight == _flight && IsActive())
        foundation::PoolableExtensions::Release(static_cast<Projectile&>(*this));
}

// Cancellation leaves this coroutine in two ways: a cancelled await throws, to be caught in
// LaunchToPositionAsync, while the explicit checks return quietly after steps that run foreign
// code.
engine::Task<> ArcAoEProjectile::FlyAndLand(engine::Vector2 position, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const float x = Transform().Position().x;
    // Straight up or down the hammer still shows, turning as one thrown to the right.
    const float side = position.x < x ? -1.f : 1.f;

    if (_shadowVfxPool.IsValid()) {
        effects::VFX& shadow = _shadowVfxPool.Get(position);
        // Not awaited, as the shadow runs alongside the arc and releases itself.
        ShadowAnimation(engine::Ref<effects::VFX>(&shadow), token).Forget();
    }

    // The side mirrors the x scale and the sense of the turn. With the default values a throw to
    // the left grows to (-3, 3, 1) and turns to -720 degrees.
    const engine::TweenHandle arc = ArcAnimation(position, {side * _startScale, _startScale, 1.f},
                                                 {side * _endScale, _endScale, 1.f}, side * _rotation);
    co_await arc.Await(token);

    HitTargetsInAoE(position);
    // A landing that put the hammer away (its hits ended the room) goes no further.
    if (token.IsCancellationRequested()) co_return;
    InvokeOnProjectileHitTerrain();
    // Must follow HitTargetsInAoE, whose _impactedTargets steer the bounce towards someone not yet
    // hit.
    TryProcHammerChain(position);
    if (_impactVfxPool.IsValid()) {
        const float size = WeaponStats().hammerAoESize;
        // Uses the same stat as the hit radius, so the effect grows with the area struck.
        _impactVfxPool.Get(position).Transform().SetLocalScale(engine::Vector3(size));
    }
    if (token.IsCancellationRequested()) co_return;

    if (_renderer) {
        co_await engine::Tween(1.f, 0.f, _fadeDuration)
            .Ease(_fadeEase)
            .Bind(_renderer, &SetOpacity)
            .Await(token);
    }
    // Without a renderer there is no fade, and the hammer goes back as soon as it has landed.
    OnFinalCollision();
}

engine::TweenHandle ArcAoEProjectile::ArcAnimation(engine::Vector2 position, engine::Vector3 startScale,
                                                   engine::Vector3 endScale, float rotation) {
    const engine::Ref<engine::SceneObject> self(&Object());
    engine::SequenceBuilder sequence = engine::Sequence();
    // Only the sprite's object spins, while scale and path are applied to the hammer's own object.
    // Without a renderer the hammer still flies and grows.
    if (engine::SpriteRenderer* renderer = _renderer.TryGet()) {
        const float startAngle = Transform().EulerAngles().z;
        sequence.Insert(0.f, engine::Tween(startAngle, rotation, _arcDuration).Ease(_rotateEase),
                        engine::Ref<engine::SceneObject>(&renderer->Object()), &SetSpin);
    }
    sequence.Insert(0.f, engine::Tween(startScale, endScale, _arcDuration).Ease(_scaleEase), self,
                    &SetLocalScale);
    // The start point is read now, so the hammer has to stand at its throwing position before the
    // launch.
    effects::Arc::InsertArc(sequence, 0.f, self, engine::Vector2(Transform().Position()), position,
                            _arcDuration, _riseRelative, _riseHeight, _riseEase, _fallEase, false);
    return sequence.Start();
}

engine::Task<> ArcAoEProjectile::ShadowAnimation(engine::Ref<effects::VFX> shadow,
                                                 engine::CancellationToken token) {
    const auto* sprite = dynamic_cast<const effects::VFXSprite*>(shadow.TryGet());
    // A shadow that is not a VFXSprite has nothing to animate and goes straight to the release at
    // the end.
    engine::SpriteRenderer* renderer = sprite ? sprite->SpriteRenderer() : nullptr;
    if (renderer) {
        const engine::Ref<engine::SpriteRenderer> picture(renderer);
        const engine::Ref<engine::SceneObject> object(&shadow.Get().Object());
        // Written by hand because the tweens begin only after _shadowDelay; until then a reused
        // shadow would show its previous life's look.
        SetOpacity(*renderer, 0.f);
        SetUniformScale(object.Get(), _shadowStartScale);
        // Makes the growth end exactly at the landing: a delay of 0.1 in an arc of 0.25 leaves
        // 0.15 seconds. A delay longer than the arc gives 0 rather than a negative duration.
        const float grow = std::max(_arcDuration - _shadowDelay, 0.f);
        const engine::TweenHandle animation =
            engine::Sequence()
                .Insert(_shadowDelay, engine::Tween(0.f, _shadowEndFade, grow).Ease(_shadowFadeEase), picture,
                        &SetOpacity)
                .Insert(_shadowDelay,
                        engine::Tween(_shadowStartScale, _shadowEndScale, grow).Ease(_shadowScaleEase),
                        object, &SetUniformScale)
                .Insert(_arcDuration,
                        engine::Tween(_shadowEndFade, 0.f, _fadeDuration)
                            .Ease(_shadowFadeEase)
                            .WriteStartAtOnce(false),
                        picture, &SetOpacity)
                .Start();
        try {
            co_await animation.Await(token);
        } catch (const engine::OperationCanceledError&) {
            // Cut short with its flight: the shadow goes back all the same.
        }
    }
    // Looked up again because the shadow may have been destroyed during the wait.
    if (effects::VFX* live = shadow.TryGet()) live->Release();
}

// Works in two passes: the first gathers targets from the lookup without touching them, the second
// strikes them. Both lists hold Refs, so a target destroyed by an earlier hit resolves to null and
// HitTarget skips it.
void ArcAoEProjectile::HitTargetsInAoE(engine::Vector2 impactPosition) {
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    if (!lookup) return;
    _impactedTargets.clear();
    _targetsToHit.clear();
    const float radius = WeaponStats().hammerAoESize;
    for (const auto& entry : lookup->Entries()) {
        const engine::Collider* collider = entry.collider.TryGet();
        IDamageable* damageable = entry.owner.TryGet();
        if (!collider || !collider->Enabled() || !collider->Object().ActiveInHierarchy()) continue;
        if (!damageable || !damageable->AsComponent().Enabled()) continue;
        // The mask has one bit per layer: a value of 4 is 1 << 2 and lets through layer 2 alone.
        if (!(_layersToHit & (1u << collider->Object().Layer()))) continue;
        // Measures to the collider's nearest point, not its centre, so large targets are hit at
        // their edge. With a radius of 2, a nearest point 1.5 away gives 2.25 against 4 and
        // counts; exactly 2 away counts too.
        const engine::Vector2 offset = collider->ClosestPoint(impactPosition) - impactPosition;
        if (glm::dot(offset, offset) > radius * radius) continue;
        // One damageable may own several colliders; without this test it would take the damage
        // once for each.
        if (DamageableTargeting::ContainsTarget(_impactedTargets, damageable)) continue;
        _impactedTargets.emplace_back(damageable);
        _targetsToHit.emplace_back(damageable);
    }
    // The lookup may change under the hits (deaths unregister their colliders): hit from the copy.
    for (std::size_t i = 0; i < _targetsToHit.size(); ++i)
        HitTarget(_targetsToHit[i].TryGet());
    _targetsToHit.clear();
}

void ArcAoEProjectile::HitTarget(IDamageable* target) {
    if (!target) return;
    const engine::Ref<IDamageable> hit(target);
    // Has to be read before TakeDamage, as the tracker is given the health from before the hit.
    const float healthBefore = target->CurrentHP();
    target->TakeDamage(static_cast<float>(ProjectileExtensions::GetDamage(*this)), &Transform(), false);
    WeaponDamageTracker::RegisterAppliedDamage(WeaponDamageSource::Hammer, healthBefore, hit.TryGet());
    // The target may die from the damage, so it is resolved again through the Ref, and only an
    // enemy still active is pushed.
    if (auto* enemy = AsEnemy(hit.TryGet()); enemy && enemy->IsActiveAndEnabled()) {
        // Points from the hammer to the enemy, so the push leads away from the landing.
        const engine::Vector2 away =
            engine::Vector2(enemy->Transform().Position()) - engine::Vector2(Transform().Position());
        enemy->TakeKnockback(ProjectileExtensions::GetKnockback(*this), SafeNormalize(away));
    }
}

void ArcAoEProjectile::TryProcHammerChain(engine::Vector2 impactPosition) {
    float chance = WeaponStats().hammerProcChance;
    if (chance < 0.f) return;
    chance = std::min(chance, 1.f);
    // Written as a negated comparison so that NaN ends here as well, along with 0.
    if (!(chance > 0.f)) return;
    // The chain hammer's roll alone needs the chance strictly above the draw.
    if (!(engine::Random::Value() < chance)) return;
    IDamageable* target = TryGetChainTarget(impactPosition, _impactedTargets);
    if (!target || !Pool().IsValid()) return;
    // The aim is copied before another hammer is drawn; the bounce goes to this point even if the
    // target moves.
    const engine::Vector2 aim = engine::Vector2(target->AsComponent().Transform().Position());
    // The new hammer starts at the landing point and runs a flight of its own, so this one can
    // fade and return without affecting it.
    Projectile& next = Pool().Get(impactPosition);
    next.LaunchToPosition(aim);
}

IDamageable* ArcAoEProjectile::TryGetChainTarget(engine::Vector2 impactPosition,
                                                 std::span<const engine::Ref<IDamageable>> excluded) const {
    if (IDamageable* fresh = DamageableTargeting::TryGetHighestHealthTargetInRangeExcluding(
            impactPosition, _chainDistanceLimit, _layersToHit, excluded))
        return fresh;
    // With everyone in range already hit, the hammer may come down on one of them again; a lone
    // surviving enemy can thus be struck by bounce after bounce.
    return DamageableTargeting::TryGetHighestHealthTargetInRange(impactPosition, _chainDistanceLimit,
                                                                 _layersToHit);
}

} // namespace game::combat
