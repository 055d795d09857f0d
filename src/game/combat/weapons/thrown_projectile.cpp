/*
 * Carries one knife from throw to release. Launch fixes the start point, random offset, arc height
 * and side; OnPhysicsStep then moves the knife along the curve until a trigger event or the end of
 * the arc calls HandleHit, which deals the damage, parents the knife to the target and starts
 * StickAndFadeAsync. The target is looked up again at each of these stages, because it can vanish
 * or be reused at any time. The ways out go through ReleaseSelf, and since the object is pooled,
 * Launch must undo what the last throw left behind.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/physics/collider.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/weapons/adrenaline_factors.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/thrown_projectile.h>

namespace game::combat {

namespace {

float Clamp01(float value) noexcept {
    return std::clamp(value, 0.f, 1.f);
}

bool OnLayers(std::uint32_t mask, int layer) noexcept {
    // The range check comes before the shift, as shifting a 32-bit value by 32 or more is
    // undefined. Mask 4 holds layer 2 only: 4 >> 2 is 1.
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

} // namespace

void ThrownProjectile::Describe(engine::Schema<ThrownProjectile>& schema) {
    DescribeProjectile(schema);
    schema.Field("_heightRange", &ThrownProjectile::_heightRange);
    schema.Field("_randomizeHitPositionRadius", &ThrownProjectile::_randomizeHitPositionRadius)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("_minArcShorteningMultiplier", &ThrownProjectile::_minArcShorteningMultiplier)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("_forceHitAtEnd", &ThrownProjectile::_forceHitAtEnd);
    schema.Field("_randomizeSides", &ThrownProjectile::_randomizeSides);
    schema.Field("_stickDuration", &ThrownProjectile::_stickDuration);
    schema.Field("_fadeDuration", &ThrownProjectile::_fadeDuration);
    schema.Field("_visualRoot", &ThrownProjectile::_visualRoot);
    schema.Field("_fullSpinsOverDuration", &ThrownProjectile::_fullSpinsOverDuration);
    schema.Field("_spriteRenderers", &ThrownProjectile::_spriteRenderers);
    schema.Field("_originalSprite", &ThrownProjectile::_originalSprite);
    schema.Field("_stuckSprite", &ThrownProjectile::_stuckSprite);
    schema.Field("_hittableLayers", &ThrownProjectile::_hittableLayers);
}

engine::Vector2 ThrownProjectile::Bezier2(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                          float t) noexcept {
    const float u = 1.f - t;
    return p0 * (u * u) + p1 * (2.f * t * u) + p2 * (t * t);
}

float ThrownProjectile::GetAdrenalineBaseAttackRangeMultiplier() {
    return AdrenalineFactors::BaseAttackRangeMultiplier();
}

float ThrownProjectile::MaxTravelTime() const {
    return WeaponStats().knifeTravelTime;
}

float ThrownProjectile::MaxRange() const {
    return WeaponStats().meleeRange * GetAdrenalineBaseAttackRangeMultiplier();
}

float ThrownProjectile::EffectiveTravelTime() const {
    return MaxTravelTime() * _distancePercentMultiplier;
}

float ThrownProjectile::MaxLifetime() const {
    // The extra 0.1 s leaves room for flight and fade to end on whole steps and frames, so the
    // guard in OnUpdate does not cut them short. With _forceHitAtEnd off, a knife that finishes
    // its arc without a hit waits for this guard while its target lives.
    return EffectiveTravelTime() + _stickDuration + _fadeDuration + 0.1f;
}

// --- The throw ---

void ThrownProjectile::LaunchAtTarget(IDamageable* target) {
    Projectile::LaunchAtTarget(target);
    Launch(target);
}

void ThrownProjectile::Launch(IDamageable* target) {
    _stuckIn = {};
    _target = target;
    const BasicEnemy* monster = AsEnemy(target);
    // Must be stored before the anchor lookup below, which compares it with the monster's present
    // life. For a target that is no monster the 0 is not compared.
    _targetLife = monster ? monster->Life() : 0;
    IDamageable* live = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Vector2 anchorPosition{0.f};
    if (!TryGetLiveTargetAnchor(live, anchor, anchorPosition)) return;

    // Drawn once per throw and added to the live anchor at every step, so the end point follows
    // the target without jumping about.
    _randomOffset = GetRandomOffset();
    _startPosition = engine::Vector2(Transform().Position());
    const engine::Vector2 end = anchorPosition + _randomOffset;
    const engine::Vector2 toEnd = end - _startPosition;

    // At or beyond the full range the throw is a full one; a range of 0 makes every throw one.
    const float distance = std::sqrt(toEnd.x * toEnd.x + toEnd.y * toEnd.y);
    const float maxRange = MaxRange();
    const float distancePercent = distance >= maxRange ? 1.f : Clamp01(distance / maxRange);
    // With a minimum of 0.5, a throw of 2 units at a range of 4 gives 0.5 + 0.5 x 0.5 = 0.75:
    // three quarters of the full flight time and arc height.
    _distancePercentMultiplier =
        _minArcShorteningMultiplier + (1.f - _minArcShorteningMultiplier) * distancePercent;
    _height = engine::Random::Range(_heightRange.min, _heightRange.max) * _distancePercentMultiplier;

    _t = 0.f;
    _flying = true;
    _hit = false;
    // Fixed for the whole flight; the arc does not flip over if the target later crosses to the
    // other side.
    _arcSide = toEnd.x >= 0.f ? 1.f : -1.f;

    ReparentUnderSpawner();
    const bool hasDirection = toEnd.x * toEnd.x + toEnd.y * toEnd.y >= 1e-30f;
    const float degrees =
        hasDirection ? std::atan2(toEnd.y, toEnd.x) * (180.f / std::numbers::pi_v<float>) : 0.f;
    // Set after the reparenting, because local rotation and scale count relative to the parent.
    Transform().SetLocalRotation(engine::Rotation::AboutZ(degrees));
    Transform().SetLocalScale(engine::Vector3(1.f));
    if (!_spriteRenderers.empty()) {
        if (engine::SpriteRenderer* first = _spriteRenderers.front().TryGet()) {
            first->SetSprite(_originalSprite);
            // A throw to the left turns the sprite by more than 90 degrees, which would show it
            // upside down; the flip rights it.
            first->SetFlipY(_arcSide < 0.f);
        }
    }
    // The last use may have faded the renderers to 0.
    ResetAlpha();
}

engine::Vector2 ThrownProjectile::GetRandomOffset() const {
    const float angle = 2.f * std::numbers::pi_v<float> * engine::Random::Value();
    // The square root spreads the points evenly over the disc: half of them fall beyond 0.71 of
    // the radius, where half the area lies. Without it they would crowd at the centre.
    const float distance = _randomizeHitPositionRadius * std::sqrt(engine::Random::Value());
    return engine::Vector2(std::cos(angle), std::sin(angle)) * distance;
}

void ThrownProjectile::OnPhysicsStep() {
    if (!_flying) return;
    IDamageable* target = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Vector2 anchorPosition{0.f};
    if (!TryGetLiveTargetAnchor(target, anchor, anchorPosition)) {
        ReleaseSelf();
        return;
    }
    const engine::Vector2 end = anchorPosition + _randomOffset;
    const float duration = EffectiveTravelTime();
    // A flight without duration hits at once, even with _forceHitAtEnd off; further down, step /
    // duration would divide by zero.
    if (duration <= 0.f) {
        Transform().SetPosition(engine::Vector3(end, 0.f));
        HandleHit(target, end);
        return;
    }

    const float step = engine::Time::PHYSICS_STEP;
    _t += step / duration;
    const float progress = Clamp01(_t);

    engine::Vector2 line = end - _startPosition;
    float length = std::sqrt(line.x * line.x + line.y * line.y);
    // Start and end coincide, so the line has no perpendicular; a level line stands in and the
    // division by length stays valid.
    if (length < 0.0001f) {
        line = {1.f, 0.f};
        length = 1.f;
    }
    // The bulge is perpendicular to the line, turned by the side, so that level throws to the
    // right and to the left both rise.
    const engine::Vector2 normal = engine::Vector2(-line.y, line.x) / length;
    // From (0, 0) to (4, 0) with height 1 the control point is (2, 1). It weighs 0.5 at
    // mid-flight, so the knife peaks at 0.5, half the height. To (-4, 0) the normal points down
    // and _arcSide -1 turns it up again.
    const engine::Vector2 control = (_startPosition + end) * 0.5f + normal * (_height * _arcSide);
    Transform().SetPosition(engine::Vector3(Bezier2(_startPosition, control, end, progress), 0.f));

    // _visualRoot only decides whether the knife spins; the turn goes to the projectile's own
    // transform.
    if (_visualRoot.TryGet()) {
        // Each step turns by its share of the flight, so 3 spins add up to about 1080 degrees
        // however long the flight is.
        const float degrees = -360.f * _fullSpinsOverDuration * _arcSide * step / duration;
        Transform().SetLocalRotation(Transform().LocalRotation() * engine::Rotation::AboutZ(degrees));
    }
    if (progress >= 1.f && !_hit && _forceHitAtEnd)
        HandleHit(target, engine::Vector2(Transform().Position()));
}

void ThrownProjectile::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive() || !_flying || _hit) return;
    IDamageable* target = nullptr;
    engine::Collider* mainCollider = nullptr;
    if (!TryGetLiveTargetCollider(target, mainCollider)) return;
    if (_hittableLayers != 0 && !OnLayers(_hittableLayers, other.Object().Layer())) return;
    if (&other != mainCollider) return;
    HandleHit(target, engine::Vector2(Transform().Position()));
}

// The passed target is ignored and fetched anew, so one that is no longer live releases the knife
// without damage.
void ThrownProjectile::HandleHit(IDamageable* /*target*/, engine::Vector2 hitPosition) {
    if (_hit) return;
    IDamageable* target = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Vector2 anchorPosition{0.f};
    if (!TryGetLiveTargetAnchor(target, anchor, anchorPosition)) {
        ReleaseSelf();
        return;
    }
    // Both flags change before HitTarget, so a trigger event raised during the hit finds the knife
    // done and deals no second one.
    _flying = false;
    _hit = true;
    // Taken before the hit, which may destroy the anchor's object; afterwards the object is
    // reached only through this reference.
    const engine::Ref<engine::SceneObject> anchorObject(&anchor->Object());

    HitTarget(target);
    // The hit may have switched the knife off with what it hit: it is back in its pool already.
    if (!IsActiveAndEnabled()) return;

    Transform().SetPosition(engine::Vector3(hitPosition, 0.f));
    if (!_spriteRenderers.empty()) {
        if (engine::SpriteRenderer* first = _spriteRenderers.front().TryGet()) first->SetSprite(_stuckSprite);
    }
    // Stuck in the target, the knife moves with it.
    if (engine::SceneObject* stuckIn = anchorObject.TryGet(); stuckIn && !stuckIn->IsDestroyRequested())
        Object().SetParent(stuckIn, true);
    else
        ReparentUnderSpawner();
    _stuckIn = engine::Ref<BasicEnemy>(AsEnemy(target));
    StickAndFadeAsync(false, foundation::GetCancellationTokenSource(*this, _cts)).Forget();
}

engine::Task<> ThrownProjectile::StickAndFadeAsync(bool skipToFade, engine::CancellationToken token) {
    if (_stickDuration > 0.f && !skipToFade) {
        // A cancelled wait ends without a release, since OnDisable cancels the token when the
        // knife is already being switched off.
        if (co_await engine::Delay(_stickDuration, token).SuppressCancellationThrow()) co_return;
    }
    if (_fadeDuration > 0.f) {
        float elapsed = 0.f;
        while (elapsed < _fadeDuration) {
            // Time is added before the alpha is set, so the last pass reaches 0 and the knife is
            // invisible before it is released. With a fade of 0.5 s, 0.25 s gives alpha 0.5.
            elapsed += engine::Time::DeltaTime();
            SetAlpha(1.f - Clamp01(elapsed / _fadeDuration));
            if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
        }
    }
    ReleaseSelf();
}

void ThrownProjectile::OnUpdate() {
    // A softly pooled monster goes back with its object still on: the knife must leave it.
    const BasicEnemy* host = _stuckIn.TryGet();
    if (_hit && host && !host->IsActive()) {
        ReleaseSelf();
        return;
    }
    if (engine::Time::GameTime() - LaunchTime() > MaxLifetime()) ReleaseSelf();
}

void ThrownProjectile::ReleaseSelf() {
    // Leaves the target's object first; a knife still parented there would share that object's
    // fate while in the pool.
    ReparentUnderSpawner();
    OnFinalCollision();
}

void ThrownProjectile::ReparentUnderSpawner() {
    if (ProjectileSpawner* spawner = ProjectileSpawner::Instance())
        Object().SetParent(&spawner->Object(), true);
}

// --- The target ---

bool ThrownProjectile::TryGetLiveTargetComponent(const engine::Ref<IDamageable>& target,
                                                 IDamageable*& component) {
    component = target.TryGet();
    // A target back in its pool (its object switched off, or a soft-pooled enemy's parts) is gone.
    if (component && !component->AsComponent().IsActiveAndEnabled()) component = nullptr;
    return component != nullptr;
}

bool ThrownProjectile::TryGetThrownAtTarget(IDamageable*& target) const {
    if (!TryGetLiveTargetComponent(_target, target)) return false;
    const BasicEnemy* monster = AsEnemy(target);
    if (monster && monster->Life() != _targetLife) target = nullptr;
    return target != nullptr;
}

bool ThrownProjectile::TryGetLiveTargetAnchor(IDamageable*& target, engine::Transform*& anchor,
                                              engine::Vector2& position) const {
    if (!TryGetThrownAtTarget(target)) return false;
    if (engine::Collider* collider = target->MainCollider()) {
        anchor = &collider->Transform();
        // The bounds' centre can lie away from the anchor's origin: the knife aims at this
        // position but is parented to the anchor's object.
        position = engine::Vector2(collider->GetBounds().center);
    } else {
        anchor = &target->AsComponent().Transform();
        position = engine::Vector2(anchor->Position());
    }
    return true;
}

bool ThrownProjectile::TryGetLiveTargetCollider(IDamageable*& target, engine::Collider*& collider) const {
    if (!TryGetThrownAtTarget(target)) return false;
    // A target without a main collider still has an anchor, so the knife flies to it, but a
    // trigger event cannot hit it; only the end of the flight can.
    collider = target->MainCollider();
    return collider != nullptr;
}

// --- Looks ---

void ThrownProjectile::ResetAlpha() {
    SetAlpha(1.f);
}

void ThrownProjectile::SetAlpha(float alpha) {
    for (std::size_t i = 0; i < _spriteRenderers.size(); ++i) {
        engine::SpriteRenderer* renderer = _spriteRenderers[i].TryGet();
        if (!renderer) continue;
        // Starts from the stored color, not the renderer's present one, and replaces its alpha
        // outright, so repeated calls do not build up.
        engine::Color color = i < _originalColors.size() ? _originalColors[i] : engine::Color::White();
        color.a = alpha;
        renderer->SetColor(color);
    }
}

// --- Lifecycle ---

void ThrownProjectile::OnCreate() {
    Projectile::OnCreate();
    // An authored list wins; children are searched only when it is empty. The order matters, as
    // only the first renderer gets the flight and stuck sprites.
    if (_spriteRenderers.empty()) {
        std::vector<engine::SpriteRenderer*> found;
        Object().GetComponentsInChildren<engine::SpriteRenderer>(found);
        for (engine::SpriteRenderer* renderer : found)
            _spriteRenderers.emplace_back(renderer);
    }
    _originalColors.clear();
    for (const engine::Ref<engine::SpriteRenderer>& renderer : _spriteRenderers) {
        const engine::SpriteRenderer* live = renderer.TryGet();
        // A lost renderer still gets an entry, because SetAlpha pairs the two lists by index.
        _originalColors.push_back(live ? live->GetColor() : engine::Color(0.f, 0.f, 0.f, 0.f));
    }
}

void ThrownProjectile::OnEnable() {
    foundation::GetCancellationTokenSource(*this, _cts);
}

void ThrownProjectile::OnDisable() {
    // Stops a pending stick or fade, which could otherwise release the knife in the middle of its
    // next throw.
    foundation::TryCancel(_cts);
    Projectile::OnDisable();
}

void ThrownProjectile::OnDestroy() {
    if (_cts) _cts->Dispose();
    _cts.reset();
    Projectile::OnDestroy();
}

} // namespace game::combat
