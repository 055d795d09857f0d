/*
 * Runs a plant that waits for a target, charges, lunges at the spot where the target stood, and
 * retracts, in one endless task started on enable and cancelled on disable or death. Charging,
 * lunging and retracting advance on physics steps, while aiming follows frames beside the charge.
 * The attack flags tell the aiming task when to let go of the head, and `_isDying` keeps the
 * ending attack from changing the mouth. OnAboutToDie stops the hunt and records the starting
 * pose, from which UpdateDeathMotion then computes the whole death animation by elapsed time.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/physics/physics.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/waits.h>
#include <engine/tasks/when_all.h>
#include <foundation/physics/physics_2d_extensions.h>
#include <foundation/random/random_extensions.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/hazards/snatcher_plant_behaviour.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

namespace {

// The smallest positive normal float, not the most negative one; it serves as the limit below
// which a length or duration counts as zero.
constexpr float SMALLEST = std::numeric_limits<float>::min();
constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;
// The tasks that resume on physics steps add this fixed amount to their clocks instead of
// measuring time.
constexpr float STEP = engine::Time::PHYSICS_STEP;

engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Vectors too short to have a reliable direction become zero, which also avoids dividing by
    // zero.
    return length > 1e-5f ? v / length : engine::Vector2(0.f);
}

/// Progress of a motion after `elapsed` of `duration` seconds, 1 once it is due.
float Progress(float elapsed, float duration) {
    // The small tolerance absorbs rounding in the summed steps, so a motion does not need one
    // extra step because its clock stopped a hair short of the duration.
    if (duration <= 0.f || elapsed + 1e-6f >= duration) return 1.f;
    return std::clamp(elapsed / duration, 0.f, 1.f);
}

// Clears the slot before cancelling, so code woken by the cancellation finds no source that is
// about to be disposed.
void Cancel(std::optional<foundation::ChildCancellationTokenSource>& source) {
    if (!source) return;
    foundation::ChildCancellationTokenSource ending = std::move(*source);
    source.reset();
    ending.Cancel();
    ending.Dispose();
}

} // namespace

void SnatcherPlantBehaviour::Describe(engine::Schema<SnatcherPlantBehaviour>& schema) {
    using S = SnatcherPlantBehaviour;
    schema.Field("_detectionCollider", &S::_detectionCollider);
    schema.Field("_hitCollider", &S::_hitCollider);
    schema.Field("_hitDamage", &S::_hitDamage);
    schema.Field("_hazardTelegraphFeedback", &S::_hazardTelegraphFeedback);
    schema.Field("_telegraphVisual", &S::_telegraphVisual);
    schema.Field("_killable", &S::_killable);
    schema.Field("_deathFeedback", &S::_deathFeedback);
    schema.Field("_stemVisual", &S::_stemVisual);
    schema.Field("_openMouthSprite", &S::_openMouthSprite);
    schema.Field("_biteAudioSource", &S::_biteAudioSource);
    schema.Field("_lungeAudioSource", &S::_lungeAudioSource);

    schema.Field("_chargeUpTime", &S::_chargeUpTime);
    schema.Field("_attackSpeed", &S::_attackSpeed).AtLeast(0.f).AtMost(10.f).Required();
    schema.Field("_retractTime", &S::_retractTime).AtLeast(0.f).AtMost(10.f).Required();
    schema.Field("_attackDelay", &S::_attackDelay).AtLeast(0.f).AtMost(10.f).Required();
    schema.Field("_retractDelay", &S::_retractDelay).AtLeast(0.f).AtMost(10.f).Required();
    schema.Field("_attackEase", &S::_attackEase);
    schema.Field("_retractEase", &S::_retractEase);
    schema.Field("_anticipationDistance", &S::_anticipationDistance).AtLeast(0.f);
    schema.Field("_anticipationDuration", &S::_anticipationDuration).AtLeast(0.f);

    schema.Field("_idleEnabled", &S::_idleEnabled);
    schema.Field("_idleSpeed", &S::_idleSpeed).AtLeast(0.f);
    schema.Field("_idleBobAmplitude", &S::_idleBobAmplitude).AtLeast(0.f);
    schema.Field("_idleSwayAmplitude", &S::_idleSwayAmplitude).AtLeast(0.f);
    schema.Field("_idleRotationAmplitude", &S::_idleRotationAmplitude).AtLeast(0.f);
    schema.Field("_idleBreathScale", &S::_idleBreathScale);
    schema.Field("_idleFadeOutCharge", &S::_idleFadeOutCharge).AtLeast(0.f).AtMost(1.f);
    schema.Field("_idleBlendSpeed", &S::_idleBlendSpeed).AtLeast(0.f);
    schema.Field("_idleRandomizePhase", &S::_idleRandomizePhase);

    schema.Field("_deathPopHeight", &S::_deathPopHeight).AtLeast(0.f);
    schema.Field("_deathTiltDegrees", &S::_deathTiltDegrees);
    schema.Field("_deathRiseEase", &S::_deathRiseEase);
    schema.Field("_deathDropEase", &S::_deathDropEase);
    schema.Field("_deathTiltOutEase", &S::_deathTiltOutEase);
    schema.Field("_deathTiltReturnEase", &S::_deathTiltReturnEase);
    schema.Field("_deathShrinkEase", &S::_deathShrinkEase);
    schema.Field("_deathFeedbackDurationFallback", &S::_deathFeedbackDurationFallback).AtLeast(0.f);
    schema.Field("_deathPostFeedbackDuration", &S::_deathPostFeedbackDuration).AtLeast(0.f);

    schema.Field("_stemStartLocalOffset", &S::_stemStartLocalOffset);
    schema.Field("_stemEndLocalOffset", &S::_stemEndLocalOffset);
    schema.Field("_stemThicknessScale", &S::_stemThicknessScale).AtLeast(0.f);
    schema.Field("_mouthCloseLeadTime", &S::_mouthCloseLeadTime).AtLeast(0.f);

    schema.Field("_telegraphStartCharge", &S::_telegraphStartCharge).AtLeast(0.f).AtMost(1.f);
    schema.Field("_telegraphBackOffset", &S::_telegraphBackOffset).AtLeast(0.f);
    schema.Field("_telegraphLateralShake", &S::_telegraphLateralShake).AtLeast(0.f);
    schema.Field("_telegraphVerticalShake", &S::_telegraphVerticalShake).AtLeast(0.f);
    schema.Field("_telegraphRotationShake", &S::_telegraphRotationShake).AtLeast(0.f);
    schema.Field("_telegraphShakeFrequency", &S::_telegraphShakeFrequency).AtLeast(0.f);
    schema.Field("_telegraphMaxScale", &S::_telegraphMaxScale);
}

// --- Rules ---

float SnatcherPlantBehaviour::MouthCloseDelay(float lungeDuration, float leadTime) noexcept {
    // Returning the full duration means closing on arrival, which Attack handles separately.
    if (leadTime <= 0.f || lungeDuration <= SMALLEST) return lungeDuration;
    // A lunge of 0.5 s with a lead of 0.1 s closes at 0.4 s. A lunge of 0.1 s with a lead of 0.09
    // s would close at 0.01 s, so the lower bound moves it to 0.035 s.
    return std::clamp(lungeDuration - leadTime, 0.35f * lungeDuration, lungeDuration);
}

// Supports the five eases listed; any other falls back to linear progress.
float SnatcherPlantBehaviour::EvaluateDeathEase(engine::Ease ease, float t) noexcept {
    t = std::clamp(t, 0.f, 1.f);
    const float halfPi = 0.5f * std::numbers::pi_v<float>;
    switch (ease) {
    case engine::Ease::InSine:
        return 1.f - std::cos(t * halfPi);
    case engine::Ease::OutSine:
        return std::sin(t * halfPi);
    case engine::Ease::InQuad:
        return t * t;
    case engine::Ease::OutQuad:
        return 1.f - (1.f - t) * (1.f - t);
    case engine::Ease::InBack:
        // Goes below 0 at first, about -0.088 at t = 0.5. Used for the death shrink, it makes the
        // visual swell to roughly 1.088 times its size before it shrinks.
        return t * t * (2.70158f * t - 1.70158f);
    default:
        return t;
    }
}

// --- Lifecycle ---

void SnatcherPlantBehaviour::OnCreate() {
    _damagedAttackTargets.reserve(16);
    // Remembers the health from before any room override, so that a room without its own value can
    // return to it.
    if (const combat::DamageableMono* killable = _killable.TryGet())
        _defaultMaxHealth = killable->MaxHealth();
}

void SnatcherPlantBehaviour::OnEnable() {
    // 1. Death, health, the head.
    if (combat::DamageableMono* killable = _killable.TryGet()) {
        killable->AboutToDie().Add(this, &SnatcherPlantBehaviour::OnAboutToDie);
        // Keeps the exact object subscribed to, so OnDisable unsubscribes from it even if
        // `_killable` has changed by then.
        _subscribed = killable;
    }
    ApplyRoomHealthOverride();
    engine::Collider* hit = _hitCollider.TryGet();
    // Looks for the damage component beside the hit collider only when none was authored;
    // DamagePass does nothing without one.
    if (!_hitDamage && hit) _hitDamage = hit->Object().GetComponent<combat::DealDamageOnTrigger>();
    if (hit) hit->SetEnabled(true);

    // 2. The poses everything returns to.
    if (const engine::Transform* head = Head()) {
        // Retract brings the head back to this local position, so it has to be read while the head
        // is at rest.
        _hitBaseLocalPosition = head->LocalPosition();
        _hitBaseLocalRotation = head->LocalRotation();
        // Without an authored visual, the head's first child takes the role, or the head itself
        // when it has no children.
        if (!_telegraphVisual) {
            engine::SceneObject& headObject = head->Object();
            _telegraphVisual = headObject.ChildCount() > 0 ? &headObject.Child(0) : &headObject;
        }
    }
    if (const engine::Transform* visual = TelegraphVisual()) {
        _telegraphBaseLocalPosition = visual->LocalPosition();
        _telegraphBaseLocalRotation = visual->LocalRotation();
        _telegraphBaseLocalScale = visual->LocalScale();
    }
    if (engine::SceneObject* stem = _stemVisual.TryGet()) {
        _stemSpriteRenderer = stem->GetComponent<engine::SpriteRenderer>();
        _stemBaseLocalScale = stem->Transform().LocalScale();
        // A stem without a sprite counts as 1 long; a sprite's width is used otherwise, but never
        // less than 0.01.
        _stemSpriteLength = 1.f;
        if (const engine::SpriteRenderer* renderer = _stemSpriteRenderer.TryGet();
            renderer && renderer->GetSprite())
            _stemSpriteLength = std::max(renderer->GetSprite().Size().x, 0.01f);
    }
    if (engine::SceneObject* visual = _telegraphVisual.TryGet()) {
        _mouthSpriteRenderer =
            visual->GetComponentInChildren<engine::SpriteRenderer>(engine::Include::Inactive);
        // The sprite found at enable counts as the closed mouth, so the mouth must be closed at
        // this moment.
        if (const engine::SpriteRenderer* mouth = _mouthSpriteRenderer.TryGet())
            _closedMouthSprite = mouth->GetSprite();
    }

    // 3. At rest.
    _isAttackCommitted = false;
    _hasTarget = false;
    _currentCharge = 0.f;
    _visualCharge = 0.f;
    _idleTime = 0.f;
    _telegraphTime = 0.f;
    // A random starting angle keeps neighbouring plants from swaying in step.
    _idlePhase = _idleRandomizePhase ? engine::Random::Value() * TWO_PI : 0.f;
    _idleWeight = _idleEnabled ? 1.f : 0.f;
    ResetDeathState();
    ResetHeadPose();
    CloseMouth();
    ApplyPose(_idleWeight, _visualCharge);
    UpdateStem();

    // 4. The hunt.
    BehaviourLoop(foundation::GetCancellationTokenSource(*this, _cts)).Forget();
}

void SnatcherPlantBehaviour::OnDisable() {
    if (combat::DamageableMono* killable = _subscribed.TryGet())
        killable->AboutToDie().Remove(this, &SnatcherPlantBehaviour::OnAboutToDie);
    _subscribed.Reset();
    // The hunt ends before the state below is reset, so no attack step moves the head or sets
    // flags after the cleanup.
    Cancel(_cts);
    _isAttacking = false;
    _isAttackCommitted = false;
    _hasTarget = false;
    // A plant taken from the pool again hunts only what walks into it then.
    target.Reset();
    if (engine::Collider* hit = _hitCollider.TryGet()) hit->SetEnabled(false);
    if (engine::FeedbackPlayer* telegraph = _hazardTelegraphFeedback.TryGet())
        telegraph->Transform().SetLocalScale(engine::Vector3(0.f));
    ClearMotionState();
    _idleTime = 0.f;
    _idleWeight = 0.f;
    ResetDeathState();
    ResetHeadPose();
    ResetVisualPose();
    ResetStem();
    CloseMouth();
}

void SnatcherPlantBehaviour::ClearMotionState() {
    _currentCharge = 0.f;
    _telegraphTime = 0.f;
    _visualCharge = 0.f;
}

void SnatcherPlantBehaviour::ApplyRoomHealthOverride() {
    combat::DamageableMono* killable = _killable.TryGet();
    if (!killable) return;
    // Covers a killable that was not yet available, or had no health, at creation.
    if (_defaultMaxHealth <= 0.f) _defaultMaxHealth = killable->MaxHealth();
    // Starts from the default each time, so a plant reused in a room without an override does not
    // keep the previous room's health.
    float health = _defaultMaxHealth;
    const flow::RunManager* run = flow::RunManager::Instance();
    // The run's copy of its biome, or the kitchen's selection: one of the two must exist.
    if (run && (run->SelectedBiomeAtRunStart().Count() > 0 || flow::GameManager::Exists())) {
        const std::int32_t roomHealth = run->CurrentLevelConfig().carnivorousPlantHealth;
        // A configured value of 0 or less means that the room sets no health of its own.
        if (roomHealth > 0) health = static_cast<float>(roomHealth);
    }
    // Applied on every enable, also when the value is the default, which is how an earlier room's
    // override gets undone.
    killable->SetMaxHealth(health);
}

// --- The hunt ---

engine::Task<> SnatcherPlantBehaviour::BehaviourLoop(engine::CancellationToken token) {
    // Each pass is one full hunt. The loop has no exit of its own; cancelling the token makes one
    // of the waits end it.
    while (true) {
        _currentCharge = 0.f;
        co_await engine::WaitUntil([this] { return target.TryGet() != nullptr; },
                                   engine::ResumePoint::PhysicsStep, token);
        // Runs beside the charge without being awaited. It ends by itself once the target is gone
        // or the attack is committed.
        AimAtTarget(token).Forget();
        co_await ChargeUp(token);

        const engine::SceneObject* hunted = target.TryGet();
        // The target left during the charge. The guard below does not exist yet on this path, so
        // the state is reset by hand before waiting again.
        if (!hunted) {
            _isAttackCommitted = false;
            _currentCharge = 0.f;
            continue;
        }

        // Whatever ends the snap, also a cancellation, the plant is ready to charge again.
        struct SnapGuard {
            SnatcherPlantBehaviour& plant;
            ~SnapGuard() {
                plant._isAttacking = false;
                plant._isAttackCommitted = false;
                plant.ClearMotionState();
            }
        };
        // Lives until the end of this pass, so the flags stay set through both the lunge and the
        // retraction.
        SnapGuard guard{*this};

        if (engine::FeedbackPlayer* telegraph = _hazardTelegraphFeedback.TryGet()) telegraph->Play();
        // The position is fixed here and no longer follows the target, so a target that keeps
        // moving can step out of the lunge.
        const engine::Vector2 snapshot = engine::Vector2(hunted->Transform().Position());
        engine::Vector2 direction = snapshot - HeadPosition();
        // A target exactly on the head gives no direction. The head's own facing is used then, or
        // the positive x axis when there is no head.
        if (direction.x * direction.x + direction.y * direction.y <= SMALLEST) {
            const engine::Transform* head = Head();
            direction = head ? engine::Vector2(head->Right()) : engine::Vector2(0.f);
            if (direction.x == 0.f && direction.y == 0.f) direction = {1.f, 0.f};
        }
        direction = NormalizedOrZero(direction);
        // Committed before the turn, so the aiming task stops and cannot swing the head away from
        // the chosen direction during the wind-up.
        _isAttackCommitted = true;
        TurnHeadTowards(direction);

        co_await Attack(snapshot, direction, token);
        co_await Retract(token);
    }
}

engine::Task<> SnatcherPlantBehaviour::AimAtTarget(engine::CancellationToken token) {
    while (true) {
        const engine::SceneObject* hunted = target.TryGet();
        // Both flags are checked because the commitment comes first and the lunge itself begins
        // only after the delay and the pull-back.
        if (!hunted || _isAttacking || _isAttackCommitted) co_return;
        TurnHeadTowards(engine::Vector2(hunted->Transform().Position()) - HeadPosition());
        co_await engine::NextFrame(token);
    }
}

engine::Task<> SnatcherPlantBehaviour::ChargeUp(engine::CancellationToken token) {
    const engine::CircleCollider* detection = _detectionCollider.TryGet();
    // Centre and radius are read once, so the charge measures against the circle as it stood when
    // charging began.
    const engine::Vector2 centre = detection ? detection->WorldShape().Center() : HeadPosition();
    const float radius = detection ? detection->WorldShape().Radius() : 0.f;
    _currentCharge = 0.f;
    while (_currentCharge < 1.f) {
        const engine::SceneObject* hunted = target.TryGet();
        if (!hunted) break;
        const engine::Vector2 offset = engine::Vector2(hunted->Transform().Position()) - centre;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        // Without a usable radius the share is 0 and the charge takes the minimum time.
        const float share = radius > 0.f ? distance / radius : 0.f;
        // The closer the target, the nearer the charge time is to the minimum: at half the radius,
        // a range of 0.4 to 1.2 s gives 0.8 s. This is worked out again on every step, so the pace
        // changes as the target moves.
        const float seconds = _chargeUpTime.min + share * (_chargeUpTime.max - _chargeUpTime.min);
        // A time of 0 or less fills the charge in one step instead of dividing by it.
        _currentCharge = seconds > 0.f ? std::clamp(_currentCharge + STEP / seconds, 0.f, 1.f) : 1.f;
        co_await engine::NextPhysicsStep(token);
    }
    // The target can vanish during the last wait, when the charge is already full, so it is
    // checked once more after the loop.
    if (!target) _currentCharge = 0.f;
}

engine::Task<> SnatcherPlantBehaviour::Attack(engine::Vector2 snapshot, engine::Vector2 direction,
                                              engine::CancellationToken token) {
    // However the snap ends, a living plant shuts its mouth.
    struct MouthGuard {
        SnatcherPlantBehaviour& plant;
        ~MouthGuard() {
            if (!plant._isDying) plant.CloseMouth();
        }
    };
    // Created before the first wait, so a cancellation during the wind-up also passes through it.
    MouthGuard guard{*this};

    if (_attackDelay > 0.f) co_await engine::Delay(_attackDelay, engine::ResumePoint::PhysicsStep, token);

    if (_anticipationDistance > 0.f) {
        // The pull-back goes opposite to the lunge, which makes the lunge path longer by the same
        // distance.
        const engine::Vector2 back = HeadPosition() - direction * _anticipationDistance;
        if (_anticipationDuration > 0.f)
            co_await MoveHeadWorld(HeadPosition(), back, _anticipationDuration, engine::Ease::InQuad, token);
        else
            SetHeadPosition(back);
    }

    // Marks the lunge proper, after delay and pull-back. The hit list is emptied with it, so each
    // target can be hurt once per lunge.
    _isAttacking = true;
    _damagedAttackTargets.clear();
    ClearMotionState();
    ApplyPose(0.f, 0.f);
    OpenMouth();
    if (engine::AudioSource* lunge = _lungeAudioSource.TryGet()) lunge->Play();

    // Read after the pull-back, so the duration covers the whole path.
    const engine::Vector2 from = HeadPosition();
    const engine::Vector2 path = snapshot - from;
    // `_attackSpeed` is units per second: a target 3 away with a pull-back of 0.5 at speed 10
    // takes 0.35 s. The floor of 0.01 prevents a division by zero when the speed is 0.
    const float lungeDuration = std::sqrt(path.x * path.x + path.y * path.y) / std::max(_attackSpeed, 0.01f);
    // With no distance to cover, the head is placed directly and the guard shuts the mouth on the
    // way out.
    if (lungeDuration <= SMALLEST) {
        SetHeadPosition(snapshot);
        co_return;
    }

    const float mouthDelay = MouthCloseDelay(lungeDuration, _mouthCloseLeadTime);
    const bool closesDuringLunge = mouthDelay < lungeDuration;
    // Movement, damage and mouth run side by side, and the attack continues only when all three
    // are done. The delay of -1 tells CloseMouthAfter to do nothing, leaving the closing to the
    // block below.
    co_await engine::WhenAll(MoveHeadWorld(from, snapshot, lungeDuration, _attackEase, token),
                             DamagePasses(lungeDuration, token),
                             CloseMouthAfter(closesDuringLunge ? mouthDelay : -1.f, token));
    // The plant can die during the lunge, in which case neither the mouth nor the bite sound may
    // follow.
    if (!closesDuringLunge && !_isDying) {
        CloseMouth();
        if (engine::AudioSource* bite = _biteAudioSource.TryGet()) bite->Play();
    }
}

engine::Task<> SnatcherPlantBehaviour::Retract(engine::CancellationToken token) {
    const engine::Transform* head = Head();
    if (!head) co_return;
    // Works in local space, unlike the lunge, so the head returns to its place on the plant even
    // if the plant itself has moved.
    const engine::Vector2 from = engine::Vector2(head->LocalPosition());
    const engine::Vector2 to = engine::Vector2(_hitBaseLocalPosition);
    if (_retractDelay > 0.f) co_await engine::Delay(_retractDelay, engine::ResumePoint::PhysicsStep, token);
    float elapsed = 0.f;
    while (true) {
        const float progress = Progress(elapsed, _retractTime);
        // Nothing is written until a step has passed, except when the retract time is 0, which
        // puts the head back immediately.
        if (elapsed > 0.f || progress >= 1.f) {
            engine::Transform* moving = Head();
            if (!moving) co_return;
            const engine::Vector2 at = from + (to - from) * engine::ApplyEase(_retractEase, progress);
            moving->SetLocalPosition({at.x, at.y, moving->LocalPosition().z});
        }
        if (progress >= 1.f) co_return;
        co_await engine::NextPhysicsStep(token);
        elapsed += STEP;
    }
}

engine::Task<> SnatcherPlantBehaviour::MoveHeadWorld(engine::Vector2 from, engine::Vector2 to, float duration,
                                                     engine::Ease ease, engine::CancellationToken token) {
    float elapsed = 0.f;
    while (true) {
        // Waits before moving, so even a duration of 0 takes one physics step. The last step has
        // progress 1, which ends the motion.
        co_await engine::NextPhysicsStep(token);
        elapsed += STEP;
        const float progress = Progress(elapsed, duration);
        const engine::Vector2 at = from + (to - from) * engine::ApplyEase(ease, progress);
        // Only x and y are driven; the head keeps its depth, and a missing head lets the clock run
        // on without it.
        if (engine::Transform* head = Head()) head->SetPosition({at.x, at.y, head->Position().z});
        if (progress >= 1.f) co_return;
    }
}

engine::Task<> SnatcherPlantBehaviour::DamagePasses(float duration, engine::CancellationToken token) {
    float elapsed = 0.f;
    while (true) {
        // The first pass happens at the start of the lunge, before any wait. With a step of 0.02 s
        // and a duration of 0.05 s, passes run at 0, 0.02 and 0.04 s.
        DamagePass();
        co_await engine::NextPhysicsStep(token);
        elapsed += STEP;
        if (elapsed > duration) co_return;
    }
}

engine::Task<> SnatcherPlantBehaviour::CloseMouthAfter(float delay, engine::CancellationToken token) {
    if (delay < 0.f) co_return;
    if (delay > 0.f) co_await engine::Delay(delay, engine::ResumePoint::PhysicsStep, token);
    // Death during the delay leaves the mouth as it was and the bite silent.
    if (_isDying) co_return;
    CloseMouth();
    if (engine::AudioSource* bite = _biteAudioSource.TryGet()) bite->Play();
}

void SnatcherPlantBehaviour::DamagePass() {
    engine::Collider* head = _hitCollider.TryGet();
    combat::DealDamageOnTrigger* damage = _hitDamage.TryGet();
    if (!head || !damage) return;
    engine::ContactFilter everything;
    // Trigger colliders count as well, so targets that are only triggers can be found.
    everything.useTriggers = true;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    auto overlaps = foundation::Physics2DExtensions::Overlap(*head, everything);
    for (const engine::Ref<engine::Collider>& entry : overlaps) {
        // Dealing damage to one target may remove others from the scene, so each entry is resolved
        // again when its turn comes.
        engine::Collider* other = entry.TryGet();
        if (!other || other == head) continue;
        // Skips the plant's own object and everything below it, so it cannot bite itself.
        if (&other->Object() == &Object() || other->Object().IsChildOf(Object())) continue;
        // The cook is hurt by the head's own contacts only.
        if (player && combat::PlayerManagerExtensions::IsPlayerCollider(*player, other)) continue;
        combat::IDamageable* damageable = nullptr;
        if (!damage->CanDamage(*other) ||
            !combat::DealDamageOnTrigger::TryResolveDamageable(*other, damageable))
            continue;
        // Keyed by the damageable component rather than the collider, so a target with several
        // colliders is hurt once.
        const engine::Ref<engine::Component> key(&damageable->AsComponent());
        if (std::ranges::find(_damagedAttackTargets, key) != _damagedAttackTargets.end()) continue;
        // Recorded before the damage is dealt and whatever its result, so an attempt that has no
        // effect is not repeated in the same lunge.
        _damagedAttackTargets.push_back(key);
        damage->TryDealDamage(*other);
    }
}

// --- Death ---

void SnatcherPlantBehaviour::OnAboutToDie() {
    // A repeated call must not restart the death, since that would take the half-finished pose as
    // its starting pose.
    if (_isDying || !_hitCollider) return;
    // Dying first: the snap being cut short must leave the mouth as it is.
    _isDying = true;
    Cancel(_cts);
    target.Reset();
    _isAttacking = false;
    _isAttackCommitted = false;
    _hasTarget = false;
    if (engine::Collider* hit = _hitCollider.TryGet()) hit->SetEnabled(false);
    ClearMotionState();
    _idleWeight = 0.f;
    _idleTime = 0.f;
    _deathElapsed = 0.f;

    const engine::FeedbackPlayer* feedback = _deathFeedback.TryGet();
    // With a fallback of 0.6 s, a feedback of 0.5 s and 0.2 s afterwards, the death lasts 0.7 s.
    // The fallback acts as a minimum, also when a feedback exists.
    _deathDuration = std::max(_deathFeedbackDurationFallback,
                              (feedback ? feedback->TotalDuration() : 0.f) + _deathPostFeedbackDuration);
    if (const engine::Transform* head = Head()) {
        // The pose is taken where the head was interrupted, even in mid-lunge, and the death
        // motion is measured from there.
        _deathStartWorldPosition = head->Position();
        _deathStartWorldRotation = head->Rotation();
    }
    const engine::Transform* visual = TelegraphVisual();
    _deathStartVisualScale = visual ? visual->LocalScale() : engine::Vector3(1.f);
    _deathTilt = engine::Random::Range(_deathTiltDegrees.min, _deathTiltDegrees.max);
    // A positive tilt falls to either side with equal chance; a negative one keeps its sign.
    if (_deathTilt > 0.f && foundation::RandomExtensions::TryRoll(0.5f)) _deathTilt = -_deathTilt;
}

// Computes the pose from elapsed time alone: a quarter of the duration for the rise, a quarter for
// the drop, and half for the shrinking. For 0.8 s that is up to 0.2, up to 0.4 and up to 0.8 s.
void SnatcherPlantBehaviour::UpdateDeathMotion(float dt) {
    engine::Transform* head = Head();
    if (!head) return;
    const float duration = std::max(_deathDuration, SMALLEST);
    // Stops at the duration, so further calls keep showing the final pose.
    _deathElapsed = std::min(_deathElapsed + dt, duration);
    UpdateStem();
    const float quarter = duration / 4.f;
    const engine::Vector3 up{0.f, 1.f, 0.f};
    const auto tilted = [this](float degrees) {
        return _deathStartWorldRotation * engine::Rotation::AboutZ(degrees);
    };

    // The quarter is tested first because both branches divide by it; a death without duration
    // goes straight to the final pose.
    if (quarter > SMALLEST && _deathElapsed <= quarter) {
        // The rise carries 70 percent of the tilt and the drop the remaining 30: a tilt of 20
        // degrees reaches 14 at the top and 20 at the landing.
        const float u = _deathElapsed / quarter;
        head->SetPositionAndRotation(_deathStartWorldPosition +
                                         up * (EvaluateDeathEase(_deathRiseEase, u) * _deathPopHeight),
                                     tilted(EvaluateDeathEase(_deathTiltOutEase, u) * 0.7f * _deathTilt));
    } else if (quarter > SMALLEST && _deathElapsed <= 2.f * quarter) {
        const float u = (_deathElapsed - quarter) / quarter;
        head->SetPositionAndRotation(
            _deathStartWorldPosition + up * _deathPopHeight * (1.f - EvaluateDeathEase(_deathDropEase, u)),
            tilted(0.7f * _deathTilt + EvaluateDeathEase(_deathTiltReturnEase, u) * 0.3f * _deathTilt));
    } else {
        // Position and tilt are held at their end values, and only the visual's scale still
        // changes.
        head->SetPositionAndRotation(_deathStartWorldPosition, tilted(_deathTilt));
        if (engine::Transform* visual = TelegraphVisual()) {
            // For 0.8 s the rest is 0.4 s, so at 0.6 s the shrink ease is evaluated at 0.5. Fully
            // eased, the scale is 0.
            const float rest = duration - 2.f * quarter;
            const float shrink =
                rest <= SMALLEST ? 1.f
                                 : EvaluateDeathEase(_deathShrinkEase,
                                                     std::min(_deathElapsed - 2.f * quarter, rest) / rest);
            visual->SetLocalScale(_deathStartVisualScale * (1.f - shrink));
        }
    }
}

void SnatcherPlantBehaviour::ResetDeathState() {
    // Clearing the flag lets a reused plant die again, since OnAboutToDie ignores calls while it
    // is set.
    _isDying = false;
    _deathElapsed = 0.f;
    _deathDuration = 0.f;
    _deathTilt = 0.f;
}

} // namespace game::dungeon
