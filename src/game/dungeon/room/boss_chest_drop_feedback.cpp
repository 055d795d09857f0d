/*
 * Plays the chest's arrival as one cancellable task plus a scale update per frame. OnEnable
 * records the landing position and starts DropSequence, which moves the object down, fires the
 * landing effects, starts the pulse and then runs the shockwave. OnUpdate stays idle until
 * StartBumpAndPulse sets `_pulseActive`. CancelFeedback ends the task through its token source,
 * and OnDisable restores `_baseScale`, so the next enable starts from the unpulsed size.
 */
#include <algorithm>
#include <cstddef>

#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/physics/collider.h>
#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/room/boss_chest_drop_feedback.h>
#include <game/dungeon/room/bump_pulse.h>

namespace game::dungeon {

void BossChestDropFeedback::Describe(engine::Schema<BossChestDropFeedback>& schema) {
    schema.Field("dropHeight", &BossChestDropFeedback::dropHeight);
    schema.Field("dropDuration", &BossChestDropFeedback::dropDuration);
    schema.Field("landingParticles", &BossChestDropFeedback::_landingParticles);
    schema.Field("landingSound", &BossChestDropFeedback::_landingSound);
    schema.Field("landingAudioGroup", &BossChestDropFeedback::_landingAudioGroup);
    schema.Field("visualRoot", &BossChestDropFeedback::_visualRoot);
    schema.Field("scaleTarget", &BossChestDropFeedback::_scaleTarget);
    schema.Field("bumpScaleMultiplier", &BossChestDropFeedback::bumpScaleMultiplier);
    schema.Field("bumpDuration", &BossChestDropFeedback::bumpDuration);
    schema.Field("pulseMaxScaleMultiplier", &BossChestDropFeedback::pulseMaxScaleMultiplier);
    schema.Field("pulseCyclesPerSecond", &BossChestDropFeedback::pulseCyclesPerSecond);
    schema.Field("shockwaveEnabled", &BossChestDropFeedback::shockwaveEnabled);
    schema.Field("shockwaveRadius", &BossChestDropFeedback::shockwaveRadius);
    schema.Field("shockwaveKnockback", &BossChestDropFeedback::shockwaveKnockback);
    schema
        .Field("shockwaveMinimumKnockbackMultiplier",
               &BossChestDropFeedback::shockwaveMinimumKnockbackMultiplier)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("shockwaveTravelDuration", &BossChestDropFeedback::shockwaveTravelDuration);
    schema.Field("shockwaveStepInterval", &BossChestDropFeedback::shockwaveStepInterval);
    schema.Field("shockwaveLayers", &BossChestDropFeedback::shockwaveLayers);
}

bool BossChestDropFeedback::IsOnOrAbove(const engine::Component& component) {
    // Inactive objects are searched too, so the mark holds while the chest is switched off.
    return component.Object().GetComponentInParent<BossChestDropFeedback>(engine::Include::Inactive) !=
           nullptr;
}

void BossChestDropFeedback::OnCreate() {
    if (!_scaleTarget) _scaleTarget = &Object();
    _selfEnemy = GetComponent<combat::BasicEnemy>();
    _baseScale = _scaleTarget->Transform().LocalScale();
}

void BossChestDropFeedback::OnEnable() {
    if (!_scaleTarget) _scaleTarget = &Object();
    _pulseActive = false;
    _baseScale = _scaleTarget->Transform().LocalScale();
    // Must be read before DropSequence starts, because that lifts the object to the top of its
    // fall.
    _landingPosition = Transform().Position();
    if (engine::SceneObject* root = _visualRoot.TryGet(); root && !root->ActiveSelf()) root->SetActive(true);
    ResetVisualRoot();
    // The previous run is cancelled before a new token is taken, so an older drop does not go on
    // moving the object.
    CancelFeedback();
    DropSequence(foundation::GetCancellationTokenSource(*this, _feedbackCancellationTokenSource)).Forget();
}

void BossChestDropFeedback::OnDisable() {
    CancelFeedback();
    _pulseActive = false;
    // The next OnEnable reads the local scale as its base; a pulsed value left here would shift
    // the chest's size from one use to the next.
    if (engine::SceneObject* target = _scaleTarget.TryGet()) target->Transform().SetLocalScale(_baseScale);
}

void BossChestDropFeedback::OnDestroy() {
    CancelFeedback();
}

void BossChestDropFeedback::CancelFeedback() {
    if (!_feedbackCancellationTokenSource) return;
    // Cancelling comes before Dispose, and the reset lets a further call, such as OnDestroy after
    // OnDisable, return at once.
    foundation::TryCancel(_feedbackCancellationTokenSource);
    _feedbackCancellationTokenSource->Dispose();
    _feedbackCancellationTokenSource.reset();
}

void BossChestDropFeedback::ResetVisualRoot() {
    if (engine::SceneObject* root = _visualRoot.TryGet())
        root->Transform().SetLocalPosition(engine::Vector3(0.f));
}

engine::Task<> BossChestDropFeedback::DropSequence(engine::CancellationToken token) {
    const engine::Vector3 start = _landingPosition + engine::Vector3(0.f, dropHeight, 0.f);
    Transform().SetPosition(start);
    // A zero or negative duration skips the loop, and with it the division by `duration`; the
    // chest then lands immediately.
    const float duration = std::max(0.f, dropDuration);
    float elapsed = 0.f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        ResetVisualRoot();
        const float u = std::clamp(elapsed / duration, 0.f, 1.f);
        // Squaring the progress makes the fall speed up: from a height of 8, half the time covers
        // a quarter of the way, leaving the chest 6 units up.
        Transform().SetPosition(start + (_landingPosition - start) * (u * u));
        // Cancellation arrives as a true result instead of an exception, and the task ends without
        // landing.
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
        elapsed += engine::Time::DeltaTime();
    }
    // The loop also exits on a cancelled token; this keeps the landing effects from playing then.
    if (token.IsCancellationRequested()) co_return;

    // The last step of the loop stops short of the end, so the exact position is set here.
    Transform().SetPosition(_landingPosition);
    ResetVisualRoot();
    PlayLandingParticles();
    engine::SoundManager::PlayEffect(_landingSound,
                                     {.group = _landingAudioGroup, .volume = 1.f, .pitch = 1.f});
    StartBumpAndPulse();
    co_await Shockwave(token);
}

void BossChestDropFeedback::PlayLandingParticles() {
    engine::ParticleSystem* particles = _landingParticles.TryGet();
    if (!particles) return;
    // Clearing first makes a repeated landing start from an empty system instead of adding to
    // particles still in the air.
    particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    particles->Play(true);
}

void BossChestDropFeedback::StartBumpAndPulse() {
    engine::SceneObject* object = _scaleTarget.TryGet();
    if (!object) return;
    engine::Transform& target = object->Transform();
    // Read before the bump is applied below, or the enlarged size would become the base of the
    // pulse.
    _baseScale = target.LocalScale();
    _bumpStartTime = engine::Time::GameTime();
    _pulseActive = true;
    const BumpPulse beat{bumpScaleMultiplier, bumpDuration, pulseMaxScaleMultiplier, pulseCyclesPerSecond};
    target.SetLocalScale(beat.StartScale(_baseScale));
}

void BossChestDropFeedback::OnUpdate() {
    if (!_pulseActive) return;
    engine::SceneObject* object = _scaleTarget.TryGet();
    if (!object) return;
    engine::Transform& target = object->Transform();
    const BumpPulse beat{bumpScaleMultiplier, bumpDuration, pulseMaxScaleMultiplier, pulseCyclesPerSecond};
    // Computed from `_baseScale` and the time since landing, not from the current scale, so frames
    // do not build on each other.
    target.SetLocalScale(beat.Scale(_baseScale, _bumpStartTime, engine::Time::GameTime()));
}

engine::Task<> BossChestDropFeedback::Shockwave(engine::CancellationToken token) {
    if (!shockwaveEnabled) co_return;
    const engine::Vector3 chest = Transform().Position();
    // Targets are gathered once as the wave starts; an enemy that walks into range later is not
    // added to it.
    FindShockwaveTargets({chest.x, chest.y}, shockwaveRadius, shockwaveMinimumKnockbackMultiplier,
                         shockwaveLayers, _selfEnemy.TryGet(), _targets);
    const float duration = std::max(0.f, shockwaveTravelDuration);
    const float step = std::max(MINIMUM_SHOCKWAVE_STEP, shockwaveStepInterval);
    const float start = engine::Time::GameTime();
    std::size_t next = 0;
    // A hit may end the wave (a kill that closes the door): each sweep stops at once when it does.
    const auto hit = [this](ShockwaveTarget target) { ApplyShockwaveHit(target); };
    // `next` keeps the place in the list between sweeps. Progress comes from the game clock, not
    // from counting steps, so a long frame does not slow the wave down.
    while (SweepShockwave(_targets, next, engine::Time::GameTime() - start, duration, token, hit)) {
        if (co_await engine::Delay(step, token).SuppressCancellationThrow()) co_return;
    }
}

void BossChestDropFeedback::ApplyShockwaveHit(ShockwaveTarget target) {
    // Looked up at the moment of the hit, since an enemy found at the start may be gone when the
    // wave reaches it.
    combat::BasicEnemy* enemy = LiveShockwaveEnemy(target);
    if (!enemy) return;
    const engine::Vector3 chest = Transform().Position();
    const engine::Vector3 at = enemy->Transform().Position();
    // The direction uses both positions as they are now, while the strength was fixed when the
    // targets were gathered: a multiplier of 0.25 on the default knockback of 20 pushes with 5.
    enemy->TakeKnockback(shockwaveKnockback * target.KnockbackMultiplier,
                         ShockwaveDirection({chest.x, chest.y}, {at.x, at.y}));
}

} // namespace game::dungeon
