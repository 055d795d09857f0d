/*
 * Turns the run's events into the door's two states: OnStart subscribes CloseDoor and OpenDoor,
 * and both ask IsFinalRoom first whether there is a door to show. ApplyBiomeVisuals picks the look
 * and leaves the chosen particle system in _activeDoorBreakParticleEffect, so it has to run before
 * PlayBreakParticles. Opening also records the target's scale, which OnUpdate multiplies each
 * frame and StopPulse writes back. The shockwave runs as a detached task over _targets; its
 * cancellation source is the only handle on it, so closing, reopening and destroying the door all
 * go through CancelShockwave.
 */
#include <algorithm>
#include <cstddef>

#include <engine/animation/animator.h>
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/room/bump_pulse.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::dungeon {

using flow::RunManager;

// The strings are the keys that content uses, so renaming one breaks the content that sets it.
void BiomeDoorSprites::Describe(engine::Schema<BiomeDoorSprites>& schema) {
    schema.Field("DoorSprite", &BiomeDoorSprites::DoorSprite);
    schema.Field("BlockerSprite", &BiomeDoorSprites::BlockerSprite);
    schema.Field("DoorBreakParticleEffect", &BiomeDoorSprites::DoorBreakParticleEffect);
}

void ExitDoorManager::Describe(engine::Schema<ExitDoorManager>& schema) {
    schema.Field("doorTrigger", &ExitDoorManager::_doorTrigger).Required();
    schema.Field("doorBlockerDebugVisual", &ExitDoorManager::_doorBlockerDebugVisual);
    schema.Field("doorAnimator", &ExitDoorManager::_doorAnimator);
    schema.Field("doorOpenFeedback", &ExitDoorManager::_doorOpenFeedback);
    schema.Field("doorSpriteRenderer", &ExitDoorManager::_doorSpriteRenderer);
    schema.Field("blockerSpriteRenderer", &ExitDoorManager::_blockerSpriteRenderer);
    schema.Field("biomeDoorSprites", &ExitDoorManager::_biomeDoorSprites);
    schema.Field("openPulseTarget", &ExitDoorManager::_openPulseTarget);
    schema.Field("openBumpScaleMultiplier", &ExitDoorManager::openBumpScaleMultiplier);
    schema.Field("openBumpDuration", &ExitDoorManager::openBumpDuration);
    schema.Field("openPulseMaxScaleMultiplier", &ExitDoorManager::openPulseMaxScaleMultiplier);
    schema.Field("openPulseCyclesPerSecond", &ExitDoorManager::openPulseCyclesPerSecond);
    schema.Field("shockwaveEnabled", &ExitDoorManager::shockwaveEnabled);
    schema.Field("shockwaveRadius", &ExitDoorManager::shockwaveRadius);
    schema.Field("shockwaveDamage", &ExitDoorManager::shockwaveDamage);
    schema.Field("shockwaveKnockback", &ExitDoorManager::shockwaveKnockback);
    // A share of the full knockback, so content is held to 0 to 1.
    schema.Field("shockwaveMinimumKnockbackMultiplier", &ExitDoorManager::shockwaveMinimumKnockbackMultiplier)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Field("shockwaveTravelDuration", &ExitDoorManager::shockwaveTravelDuration);
    schema.Field("shockwaveStepInterval", &ExitDoorManager::shockwaveStepInterval);
    schema.Field("shockwaveLayers", &ExitDoorManager::shockwaveLayers);
    schema.Operation("OpenDoor", &ExitDoorManager::OpenDoor);
    schema.Operation("CloseDoor", &ExitDoorManager::CloseDoor);
}

bool ExitDoorManager::TryGetActiveDoorPosition(engine::Vector2& position) {
    const ExitDoorManager* door = s_activeDoor.Get().TryGet();
    if (!door) {
        position = {0.f, 0.f};
        return false;
    }
    // The trigger may be offset from the door's sprite, so its position is preferred as the place
    // the player has to reach.
    const engine::Collider* trigger = door->_doorTrigger.TryGet();
    const engine::Vector3 at = trigger ? trigger->Transform().Position() : door->Transform().Position();
    position = {at.x, at.y};
    return true;
}

void ExitDoorManager::OnCreate() {
    // The latest door created takes over as the active one.
    s_activeDoor = engine::Ref<ExitDoorManager>(this);
    if (!_openPulseTarget) _openPulseTarget = &Object();
    // Recorded before any CloseDoor can run: StopPulse writes this scale back even when no pulse
    // has played, and would otherwise force the target to the default scale of 1.
    _openPulseBaseScale = _openPulseTarget->Transform().LocalScale();
    ApplyClosedState();
    // Content cannot author a component switched off, so the door shuts its own trigger before
    // the first physics step can report the player in it.
    if (engine::Collider* trigger = _doorTrigger.TryGet()) {
        trigger->SetEnabled(false);
        // Only the door's own object hears the player walk in.
        if (&trigger->Object() != &Object())
            engine::Log::Warning(
                "The exit door's trigger is not on the door's own object: nobody can go through.", *this);
    }
}

// Each subscription here needs its match in OnDestroy, or the static events would keep calling a
// destroyed door.
void ExitDoorManager::OnStart() {
    RunManager::OnRunStarted.Add(this, &ExitDoorManager::CloseDoor);
    RunManager::DuringLevelTransition.Add(this, &ExitDoorManager::CloseDoor);
    RunManager::OnDoorOpened.Add(this, &ExitDoorManager::OpenDoor);
}

void ExitDoorManager::OnDestroy() {
    // The task's hit callback holds this component, so the wave has to end before the component
    // does.
    CancelShockwave();
    // A newer door may have registered itself in the meantime; its registration must survive the
    // end of the old one.
    if (s_activeDoor.Get().TryGet() == this) s_activeDoor = engine::Ref<ExitDoorManager>();
    RunManager::OnRunStarted.Remove(this, &ExitDoorManager::CloseDoor);
    RunManager::DuringLevelTransition.Remove(this, &ExitDoorManager::CloseDoor);
    RunManager::OnDoorOpened.Remove(this, &ExitDoorManager::OpenDoor);
}

// Level indices count from 0: in a biome of 5 levels, index 4 is the last room. Without a run, or
// between rounds, the answer is false, so the door is treated as an ordinary one.
bool ExitDoorManager::IsFinalRoom() const {
    const RunManager* run = RunManager::Instance();
    return run && run->RoundInProgress() &&
           run->CurrentLevelIndex() >= RunManager::LevelsInCurrentBiome() - 1;
}

// During a round the biome fixed at the run's start wins, so a later change of the menu's
// selection cannot alter the door mid-run. Outside a round the current selection decides, and
// without one the first biome is used.
int ExitDoorManager::CurrentBiomeIndex() const {
    if (const RunManager* run = RunManager::Instance(); run && run->RoundInProgress())
        return run->SelectedBiomeIndexAtRunStart();
    if (const flow::GameManager* game = flow::GameManager::Instance())
        if (const flow::BiomeSelection* selection = game->BiomeSelection()) return selection->SelectedBiome();
    return 0;
}

void ExitDoorManager::ApplyBiomeVisuals() {
    if (_biomeDoorSprites.empty()) return;
    const int index = CurrentBiomeIndex();
    // A biome without an entry of its own falls back to the first look: with 4 entries, index 4
    // gives 0. The list is known not to be empty here, so entry 0 exists.
    const std::size_t chosen = index < 0 || static_cast<std::size_t>(index) >= _biomeDoorSprites.size()
                                   ? 0
                                   : static_cast<std::size_t>(index);
    const BiomeDoorSprites& look = _biomeDoorSprites[chosen];
    // A look without a sprite leaves the renderer showing what it had, so an entry may replace
    // just one of the two.
    if (engine::SpriteRenderer* door = _doorSpriteRenderer.TryGet(); door && look.DoorSprite)
        door->SetSprite(look.DoorSprite);
    if (engine::SpriteRenderer* blocker = _blockerSpriteRenderer.TryGet(); blocker && look.BlockerSprite)
        blocker->SetSprite(look.BlockerSprite);

    // Stored before the loop, which compares against it. If the look has no effect, the reference
    // is empty and the loop switches off the effects of all entries.
    _activeDoorBreakParticleEffect = look.DoorBreakParticleEffect;
    for (const BiomeDoorSprites& entry : _biomeDoorSprites) {
        engine::ParticleSystem* particles = entry.DoorBreakParticleEffect.TryGet();
        if (!particles) continue;
        particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        // Compared by particle system and not by entry, so an effect shared by several biomes
        // stays active when one of them is chosen.
        particles->Object().SetActive(particles == _activeDoorBreakParticleEffect.TryGet());
    }
}

// Puts the closed look back without touching the trigger, the pulse or the shockwave; OnCreate and
// CloseDoor see to those themselves.
void ExitDoorManager::ApplyClosedState() {
    ApplyBiomeVisuals();
    if (engine::SceneObject* blocker = _doorBlockerDebugVisual.TryGet()) {
        // These are fixed values, not the authored ones: a scale or rotation authored on the
        // blocker object does not outlast the door's creation.
        blocker->Transform().SetLocalScale(engine::Vector3(1.f));
        blocker->Transform().SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
        blocker->SetActive(true);
    }
}

// Hiding also switches off the active break effect, but showing does not switch it on again:
// ApplyBiomeVisuals and PlayBreakParticles do that.
void ExitDoorManager::SetDoorVisible(bool visible) {
    if (engine::SpriteRenderer* door = _doorSpriteRenderer.TryGet()) door->SetEnabled(visible);
    if (engine::SpriteRenderer* blocker = _blockerSpriteRenderer.TryGet()) blocker->SetEnabled(visible);
    if (engine::SceneObject* blocker = _doorBlockerDebugVisual.TryGet()) blocker->SetActive(visible);
    if (!visible)
        if (engine::ParticleSystem* particles = _activeDoorBreakParticleEffect.TryGet())
            particles->Object().SetActive(false);
}

// May be called on a door that is already closed, as both the run's start and each level
// transition do: cancelling without a wave does nothing, and StopPulse merely writes the base
// scale again.
void ExitDoorManager::CloseDoor() {
    if (engine::FeedbackPlayer* feedback = _doorOpenFeedback.TryGet()) feedback->Stop();
    if (engine::Animator* animator = _doorAnimator.TryGet()) animator->SetTrigger("Close");
    CancelShockwave();
    StopPulse();
    // Asked anew on each call, because the level index moves on between rooms and the same door
    // object can be hidden in one and shown in the next.
    if (IsFinalRoom()) {
        SetDoorVisible(false);
    } else {
        SetDoorVisible(true);
        ApplyClosedState();
    }
    // Reached from both branches, so a hidden door cannot be entered either.
    if (engine::Collider* trigger = _doorTrigger.TryGet()) {
        trigger->SetEnabled(false);
        // Only the door's own object hears the player walk in.
        if (&trigger->Object() != &Object())
            engine::Log::Warning(
                "The exit door's trigger is not on the door's own object: nobody can go through.", *this);
    }
}

void ExitDoorManager::OpenDoor() {
    // The last room returns before any effect, pulse or shockwave starts, and the trigger is
    // switched off even if something had enabled it.
    if (IsFinalRoom()) {
        SetDoorVisible(false);
        if (engine::Collider* trigger = _doorTrigger.TryGet()) trigger->SetEnabled(false);
        return;
    }
    SetDoorVisible(true);
    // Chooses the particle system that PlayBreakParticles uses below, and clears what is left of
    // an earlier burst.
    ApplyBiomeVisuals();
    if (engine::FeedbackPlayer* feedback = _doorOpenFeedback.TryGet()) feedback->Stop();
    if (engine::Animator* animator = _doorAnimator.TryGet()) animator->SetTrigger("Open");
    // Stopped above and played here, so a feedback still running from an earlier opening starts
    // over.
    if (engine::FeedbackPlayer* feedback = _doorOpenFeedback.TryGet()) feedback->Play();
    PlayBreakParticles();
    StartShockwave();
    StartPulse();
    if (engine::Collider* trigger = _doorTrigger.TryGet()) trigger->SetEnabled(true);
}

void ExitDoorManager::PlayBreakParticles() {
    engine::ParticleSystem* particles = _activeDoorBreakParticleEffect.TryGet();
    if (!particles) return;
    // The object is activated before Play, since SetDoorVisible may have left it inactive.
    // Stopping with a clear first makes the burst start from no particles.
    particles->Object().SetActive(true);
    particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    particles->Play(true);
}

void ExitDoorManager::StartPulse() {
    engine::SceneObject* object = _openPulseTarget.TryGet();
    if (!object) return;
    engine::Transform& target = object->Transform();
    // Taken from the target at this moment, so a scale it was given since creation is what the
    // pulse multiplies and StopPulse restores.
    _openPulseBaseScale = target.LocalScale();
    _openBumpStartTime = engine::Time::GameTime();
    _openPulseActive = true;
    const BumpPulse beat{openBumpScaleMultiplier, openBumpDuration, openPulseMaxScaleMultiplier,
                         openPulseCyclesPerSecond};
    // Written at once, so the bump shows even if this frame's OnUpdate has already passed. With
    // the default multiplier, a base of (1, 1, 1) becomes (1.25, 1.25, 1).
    target.SetLocalScale(beat.StartScale(_openPulseBaseScale));
}

// The flag is cleared even when the target is gone, so IsPulsing answers false after any close.
void ExitDoorManager::StopPulse() {
    _openPulseActive = false;
    if (engine::SceneObject* target = _openPulseTarget.TryGet())
        target->Transform().SetLocalScale(_openPulseBaseScale);
}

void ExitDoorManager::OnUpdate() {
    if (!_openPulseActive) return;
    engine::SceneObject* object = _openPulseTarget.TryGet();
    if (!object) return;
    engine::Transform& target = object->Transform();
    // Rebuilt from the public fields every frame, so a change to them while the door is open takes
    // effect on the next update. The result is computed from the stored base, not from the current
    // scale, so it does not build up over frames.
    const BumpPulse beat{openBumpScaleMultiplier, openBumpDuration, openPulseMaxScaleMultiplier,
                         openPulseCyclesPerSecond};
    target.SetLocalScale(beat.Scale(_openPulseBaseScale, _openBumpStartTime, engine::Time::GameTime()));
}

void ExitDoorManager::OnTriggerEnter(engine::Collider& other) {
    const engine::Collider* trigger = _doorTrigger.TryGet();
    // The contact may belong to another collider on this object, so the door's own trigger has to
    // be on and really touching the other collider.
    if (!trigger || !trigger->IsActiveAndEnabled() || !trigger->IsTouching(other)) return;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    // Enemies, projectiles and the rest are ignored. Nothing here remembers an earlier entry: each
    // reported contact of a player collider raises the event again.
    if (player && combat::PlayerManagerExtensions::IsPlayerCollider(*player, &other))
        OnPlayerEnterDoor.Raise();
}

// An engaged optional means that a wave was started and not cancelled since; the wave itself may
// already have finished. Cancelling comes before disposing, so the task sees its token cancelled
// while the source still exists.
void ExitDoorManager::CancelShockwave() {
    if (!_shockwaveCancellationTokenSource) return;
    foundation::TryCancel(_shockwaveCancellationTokenSource);
    _shockwaveCancellationTokenSource->Dispose();
    _shockwaveCancellationTokenSource.reset();
}

void ExitDoorManager::StartShockwave() {
    // The old wave has to end before _targets is refilled, because it walks that same list by
    // index.
    CancelShockwave();
    if (!shockwaveEnabled) return;
    const engine::Vector3 door = Transform().Position();
    FindShockwaveTargets({door.x, door.y}, shockwaveRadius, shockwaveMinimumKnockbackMultiplier,
                         shockwaveLayers, nullptr, _targets);
    // Without an enemy in reach, no source is created and no task is started.
    if (_targets.empty()) return;
    // Nobody awaits the task, so the token is the one way to stop it early.
    Shockwave(foundation::GetCancellationTokenSource(*this, _shockwaveCancellationTokenSource)).Forget();
}

engine::Task<> ExitDoorManager::Shockwave(engine::CancellationToken token) {
    // Negative content values are raised to 0 here; the step below has its own minimum, so a step
    // of 0 cannot make the loop sweep without pause.
    const float duration = std::max(0.f, shockwaveTravelDuration);
    const float step = std::max(MINIMUM_SHOCKWAVE_STEP, shockwaveStepInterval);
    const float start = engine::Time::GameTime();
    // Carries the place in _targets from sweep to sweep, so an enemy already passed is not hit
    // again.
    std::size_t next = 0;
    // A hit may end the wave (a kill that closes the door): each sweep stops at once when it does.
    const auto hit = [this](ShockwaveTarget target) { ApplyShockwaveHit(target); };
    // The elapsed time comes from the game clock and not from counting steps, so after a long
    // frame one sweep catches up on every enemy the ring has passed.
    while (SweepShockwave(_targets, next, engine::Time::GameTime() - start, duration, token, hit)) {
        // A cancelled delay comes back as true instead of throwing. The task then returns without
        // touching a member, which matters when OnDestroy was what cancelled it.
        if (co_await engine::Delay(step, token).SuppressCancellationThrow()) co_return;
    }
}

void ExitDoorManager::ApplyShockwaveHit(ShockwaveTarget target) {
    combat::BasicEnemy* enemy = LiveShockwaveEnemy(target);
    // The enemy may have died or gone since the targets were gathered.
    if (!enemy) return;
    const engine::Vector3 door = Transform().Position();
    // Positions are read at the hit and not at the wave's start, so the push points away from the
    // door even if the enemy has moved.
    const engine::Vector3 at = enemy->Transform().Position();
    const engine::Vector2 direction = ShockwaveDirection({door.x, door.y}, {at.x, at.y});
    enemy->TakeDamage(shockwaveDamage, &Transform(), false);
    // The multiplier was fixed when the targets were gathered. With the defaults, an enemy at the
    // rim gets 20 * 0.25 = 5.
    enemy->TakeKnockback(shockwaveKnockback * target.KnockbackMultiplier, direction);
}

} // namespace game::dungeon
