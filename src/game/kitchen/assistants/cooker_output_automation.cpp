/*
 * OnUpdate reads the unlock, the rate and the waiting dishes, then either stops the work or runs
 * one of three schedules: the first throw, the continuous loop or the discrete throws. All three
 * advance _animationPhase, the position within the loop from 0 to 1, and call MoveInstant when it
 * lands on a swing end. The phase is counted here and pushed to the animator, not read back from
 * it, so throws go on while the animator is hidden. _timeUntilNextThrow matters to the first and
 * the discrete schedule only.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/animation/animator.h>
#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/feedback/sound_manager.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/items/item.h>
#include <game/flow/run_manager.h>
#include <game/kitchen/assistants/assistant_throws.h>
#include <game/kitchen/assistants/cooker_output_automation.h>
#include <game/kitchen/assistants/goblin_assistant_reactive_audio.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/seasoner/seasoner.h>
#include <game/kitchen/shop/dish_seller.h>

namespace game::kitchen {

namespace {

/// The fractional part, kept inside [0, 1].
float Repeat01(float phase) {
    // Subtracting the floor wraps negative phases too: -0.25 becomes 0.75. Rounding can turn a
    // tiny negative phase into exactly 1, so callers must cope with both ends.
    return std::clamp(phase - std::floor(phase), 0.f, 1.f);
}

// The tolerance is a millionth of the larger magnitude, with a tiny floor so that two zeros still
// count as equal. The lowest float that marks an unwritten speed is far from any real speed, so it
// never matches one.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.f * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

} // namespace

void CookerOutputAutomation::Describe(engine::Schema<CookerOutputAutomation>& schema) {
    schema.Field("_cooker", &CookerOutputAutomation::_cooker);
    schema.Field("_seasoner", &CookerOutputAutomation::_seasoner);
    schema.Field("_shop", &CookerOutputAutomation::_shop);
    schema.Field("_assistantAnimator", &CookerOutputAutomation::_assistantAnimator);
    schema.Field("_assistantReactiveAudio", &CookerOutputAutomation::_assistantReactiveAudio);
    schema.Field("_foodParentTransform", &CookerOutputAutomation::_foodParentTransform);
    schema.Field("_isPotAssistant", &CookerOutputAutomation::_isPotAssistant);
    schema.Field("_foodParentNewXPosition", &CookerOutputAutomation::_foodParentNewXPosition);
    // The phase spacing divides by this count, so it must not be zero.
    schema.Field("_throwsPerAnimationLoop", &CookerOutputAutomation::_throwsPerAnimationLoop).AtLeast(1);
    // A divisor as well, in the natural rate and in each step from seconds to phase.
    schema
        .Field("_animationLoopDurationAtSpeedOne", &CookerOutputAutomation::_animationLoopDurationAtSpeedOne)
        .AtLeast(0.01f);
    schema.Field("_freezeAnimatorBetweenLowRateThrows",
                 &CookerOutputAutomation::_freezeAnimatorBetweenLowRateThrows);
    schema.Field("_snapAnimatorToFreezePose", &CookerOutputAutomation::_snapAnimatorToFreezePose);
    schema.Field("_throwAnimationStateName", &CookerOutputAutomation::_throwAnimationStateName);
    schema.Field("_throwAnimationLayer", &CookerOutputAutomation::_throwAnimationLayer).AtLeast(0);
    schema.Field("_idleExitAnimationSpeed", &CookerOutputAutomation::_idleExitAnimationSpeed).AtLeast(0.f);
    schema
        .Field("_minimumThrowRateForContinuousLoop",
               &CookerOutputAutomation::_minimumThrowRateForContinuousLoop)
        .AtLeast(0.f);
    schema.Field("_audioClip", &CookerOutputAutomation::_audioClip);
    schema.Field("_audioGroup", &CookerOutputAutomation::_audioGroup);
    schema.Field("_minPitch", &CookerOutputAutomation::_minPitch);
    schema.Field("_maxPitch", &CookerOutputAutomation::_maxPitch);
    schema.Field("_throwSoundCooldown", &CookerOutputAutomation::_throwSoundCooldown);
}

// ---- Derived values ------------------------------------------------------------------------

const std::deque<model::Dish>* CookerOutputAutomation::Input() const {
    // The pointer leads into the station's own queue, so its size changes as dishes are thrown.
    if (_isPotAssistant) {
        const Cooker* cooker = _cooker.TryGet();
        return cooker ? &cooker->Output() : nullptr;
    }
    Seasoner* seasoner = _seasoner.TryGet();
    return seasoner ? &seasoner->Output() : nullptr;
}

bool CookerOutputAutomation::HasInput() const {
    const std::deque<model::Dish>* input = Input();
    return input && !input->empty();
}

float CookerOutputAutomation::NaturalContinuousThrowRate() const noexcept {
    // With the defaults, 2 throws in a loop of 1 second give 2 throws a second. A positive
    // authored minimum replaces that figure, also as the divisor of the continuous animator speed.
    if (_minimumThrowRateForContinuousLoop > 0.f) return _minimumThrowRateForContinuousLoop;
    return static_cast<float>(_throwsPerAnimationLoop) / _animationLoopDurationAtSpeedOne;
}

float CookerOutputAutomation::ThrowPhaseSpacing() const noexcept {
    return 1.f / static_cast<float>(_throwsPerAnimationLoop);
}

// With a spacing of 0.5, phase 0.3 gives 0.5 - 0.3 = 0.2. Phase 0.49999 is within PhaseEpsilon of
// the end and counts as standing on it, so the result is 0.5 and rounding cannot cause a second
// throw. With one throw per loop, phase 0 gives 1, which wraps to 0 and is then turned back into
// the full spacing.
float CookerOutputAutomation::GetPhaseDistanceToNextSwingEnd() const {
    const float spacing = ThrowPhaseSpacing();
    const float next = spacing * (std::floor(_animationPhase / spacing) + 1.f);
    float distance = next - _animationPhase;
    distance -= std::floor(distance);
    if (distance < 0.f) return spacing;
    if (distance > 1.f) return 1.f;
    // On a swing end the next one is a full spacing away.
    if (distance <= PhaseEpsilon) return spacing;
    return distance;
}

bool CookerOutputAutomation::AdvancePhaseUntilNextSwingEnd(float phaseDelta) {
    const float distance = GetPhaseDistanceToNextSwingEnd();
    // Being short by no more than PhaseEpsilon counts as reached. The phase then moves by the
    // distance, and what is left of the delta is dropped: from 0.3 with a delta of 0.25 it stops
    // at 0.5, not 0.55.
    const bool reached = !(phaseDelta + PhaseEpsilon < distance);
    _animationPhase = Repeat01(_animationPhase + (reached ? distance : phaseDelta));
    return reached;
}

// ---- Life ----------------------------------------------------------------------------------

void CookerOutputAutomation::OnCreate() {
    _throwAnimationStateHash = engine::Animator::StringToHash(_throwAnimationStateName);
    _isThrowingHash = engine::Animator::StringToHash(IS_THROWING);
    _throwingSpeedHash = engine::Animator::StringToHash(THROWING_SPEED);
    // An authored voice is kept; otherwise the animator's object and its parents are searched,
    // inactive ones included, since the kitchen may be hidden at this time.
    if (!_assistantReactiveAudio.IsAlive()) {
        if (const engine::Animator* animator = _assistantAnimator.TryGet())
            _assistantReactiveAudio = animator->Object().GetComponentInParent<GoblinAssistantReactiveAudio>(
                engine::Include::Inactive);
    }
}

void CookerOutputAutomation::OnEnable() {
    AssistantThrows::ShiftFoodParent(_foodParentTransform, _foodParentNewXPosition);
}

void CookerOutputAutomation::OnStart() {
    SetAnimatorThrowing(false, _idleExitAnimationSpeed);
}

void CookerOutputAutomation::OnUpdate() {
    const model::Cooking& cooking = combat::CurrentStats().cooking;
    const bool unlocked =
        _isPotAssistant ? cooking.potAutomationUnlocked > 0 : cooking.seasonerAutomationUnlocked > 0;
    const float rate =
        _isPotAssistant ? cooking.potOutputAutomationFireRate : cooking.seasonerOutputAutomationFireRate;
    // A rate of zero has to stop here, because the schedules divide by it. The negated test
    // catches NaN as well.
    if (!unlocked || !(rate > 0.f) || !HasInput()) {
        StopAutomation();
        return;
    }
    // A rate equal to the natural one still counts as discrete. With the defaults, 2 a second is
    // discrete and 2.5 runs the loop at speed 1.25.
    const bool continuous = rate > NaturalContinuousThrowRate();
    BeginAutomationIfNeeded(rate, continuous);
    // The first throw has its own schedule in both modes, and the beginning above must come first
    // because it clears this flag for a new spell of work.
    if (!_hasThrownSinceAutomationStarted) {
        UpdateFirstScheduledThrow(rate, continuous);
    } else if (continuous) {
        UpdateContinuousLoop(rate);
    } else {
        UpdateDiscreteThrows(rate);
    }
}

// ---- Working and stopping ------------------------------------------------------------------

void CookerOutputAutomation::StopAutomation() {
    // Reached on every update without work, so it leaves at once when there is nothing to undo.
    if (!_automationActive && !_lastAnimatorThrowing) return;
    // Has to be tested before the flag is cleared below. An assistant stopped before its first
    // throw says nothing.
    if (_hasThrownSinceAutomationStarted)
        if (GoblinAssistantReactiveAudio* voice = _assistantReactiveAudio.TryGet())
            voice->NotifyWorkStopped();
    _automationActive = false;
    _usingContinuousLoop = false;
    _hasThrownSinceAutomationStarted = false;
    _animationPhase = 0.f;
    _timeUntilNextThrow = 0.f;
    SetAnimatorThrowing(false, _idleExitAnimationSpeed);
}

void CookerOutputAutomation::BeginAutomationIfNeeded(float throwRate, bool continuousLoop) {
    if (!_automationActive) {
        _animationPhase = 0.f;
        _usingContinuousLoop = continuousLoop;
        _automationActive = true;
        _hasThrownSinceAutomationStarted = false;
        // The first throw is due a full interval after the work begins: at 0.5 throws a second, 2
        // seconds. Running out of dishes ends the work, so the next dish waits a full interval
        // again.
        _timeUntilNextThrow = 1.f / throwRate;
        SetAnimatorThrowing(false, _idleExitAnimationSpeed);
        return;
    }
    if (_usingContinuousLoop == continuousLoop) return;
    _usingContinuousLoop = continuousLoop;
    // The phase survives a change of mode, but the continuous loop does not count the timer down,
    // so a return to discrete throws needs a fresh interval. Going continuous after the first
    // throw leaves the timer alone, as that loop ignores it.
    if (!continuousLoop || !_hasThrownSinceAutomationStarted) _timeUntilNextThrow = 1.f / throwRate;
}

// ---- Throw schedules -----------------------------------------------------------------------

void CookerOutputAutomation::UpdateFirstScheduledThrow(float throwRate, bool continuousLoop) {
    const float loop = _animationLoopDurationAtSpeedOne;
    // At 0.5 throws a second with the default loop, the wait is 2 seconds and a swing takes 0.5,
    // so the goblin idles for about 1.5 seconds before swinging. In continuous mode the swing
    // starts at once: at 4 a second the speed is 2 and it ends after 0.25 seconds, which is one
    // interval.
    _timeUntilNextThrow -= engine::Time::DeltaTime();
    const float speed = continuousLoop ? GetContinuousAnimatorSpeed(throwRate) : 1.f;
    // A swing started now would end before the throw is due: wait in the idle pose.
    if (!continuousLoop && _timeUntilNextThrow > GetPhaseDistanceToNextSwingEnd() * loop) {
        SetAnimatorThrowing(false, _idleExitAnimationSpeed);
        return;
    }
    SetAnimatorThrowing(true, speed);
    // Still at the start of the loop: the shown pose is put there too, so that it ends its swing
    // together with the counted phase.
    if (_animationPhase <= PhaseEpsilon) SnapAnimatorToCurrentPhase();
    if (!AdvancePhaseUntilNextSwingEnd(speed * engine::Time::DeltaTime() / loop)) return;

    MoveInstant();
    _hasThrownSinceAutomationStarted = true;
    // Added, not assigned, so that a late frame does not slow the rate: with 0.02 seconds overdue
    // and an interval of 0.5, the next throw is due in 0.48.
    _timeUntilNextThrow += 1.f / throwRate;
    // That was the last dish; the next update stops the work if none has arrived by then.
    if (!HasInput()) return;
    if (continuousLoop) {
        SetAnimatorThrowing(true, GetContinuousAnimatorSpeed(throwRate));
    } else {
        SnapAnimatorToCurrentPhase();
        SetAnimatorThrowing(true, _freezeAnimatorBetweenLowRateThrows ? 0.f : 1.f);
    }
}

void CookerOutputAutomation::UpdateContinuousLoop(float throwRate) {
    const float speed = GetContinuousAnimatorSpeed(throwRate);
    SetAnimatorThrowing(true, speed);
    // The budget is the phase this frame may cover. At 8 throws a second with the defaults the
    // speed is 4, so a frame of 0.3 seconds gives 1.2: from phase 0 that is two throws, at 0.5 and
    // at the loop's end, with 0.2 left over.
    float budget = speed * engine::Time::DeltaTime() / _animationLoopDurationAtSpeedOne;
    const std::deque<model::Dish>* input = Input();
    // Bounds the loop by the swing ends that the budget can span, plus one as a margin for
    // rounding. In the example above that is 3 + 1 = 4.
    const double cap = std::ceil(static_cast<double>(budget) * _throwsPerAnimationLoop) + 1.0;
    const double waiting = input ? static_cast<double>(input->size()) : 0.0;
    const double most = std::min(waiting, cap);
    for (double thrown = 0.0; thrown < most && budget > 0.f; thrown += 1.0) {
        const float distance = GetPhaseDistanceToNextSwingEnd();
        if (budget + PhaseEpsilon < distance) break;
        _animationPhase = Repeat01(_animationPhase + distance);
        MoveInstant();
        // Out of dishes: the phase stays on the swing end.
        if (!HasInput()) return;
        budget -= distance;
    }
    // The rest carries over into the next frame. It can be slightly negative when a swing end was
    // reached within PhaseEpsilon: 0.00005 short leaves the phase at 0.49995, which still counts
    // as standing on 0.5.
    _animationPhase = Repeat01(_animationPhase + budget);
}

void CookerOutputAutomation::UpdateDiscreteThrows(float throwRate) {
    const float loop = _animationLoopDurationAtSpeedOne;
    _timeUntilNextThrow -= engine::Time::DeltaTime();
    const float distance = GetPhaseDistanceToNextSwingEnd();
    if (_freezeAnimatorBetweenLowRateThrows) {
        // The swing may start once the time left is no longer than the swing itself. At 1 throw a
        // second with the defaults, the pose is held for about half a second and the swing fills
        // the other half.
        const bool ready = _timeUntilNextThrow <= distance * loop;
        SetAnimatorThrowing(true, ready ? 1.f : 0.f);
        if (!ready) return;
    } else {
        SetAnimatorThrowing(true, 1.f);
    }
    // At most one throw a frame here. Time lost in a long frame stays in the timer, which may be
    // negative after the addition below; the next swing then starts without a pause.
    if (!AdvancePhaseUntilNextSwingEnd(engine::Time::DeltaTime() / loop)) return;
    MoveInstant();
    _timeUntilNextThrow += 1.f / throwRate;
    // Holds the pose on the swing end only if there is time to wait and a dish to wait for.
    if (_freezeAnimatorBetweenLowRateThrows && HasInput() && _timeUntilNextThrow > PhaseEpsilon) {
        SnapAnimatorToCurrentPhase();
        SetAnimatorThrowing(true, 0.f);
    }
}

// ---- One throw -----------------------------------------------------------------------------

void CookerOutputAutomation::MoveInstant() {
    bool moved = false;
    if (_isPotAssistant) {
        // Throws leave from the goblin, which stands in the kitchen, not from this component.
        const engine::Animator* animator = _assistantAnimator.TryGet();
        moved = AssistantThrows::PotToSeasonerOrShop(_cooker, _seasoner, _shop,
                                                     animator ? animator->Transform() : Transform());
        if (!moved) return;
    } else {
        moved = AssistantThrows::SeasonerToShop(_seasoner, _shop);
    }
    // The flag is set by UpdateFirstScheduledThrow after this call returns. Setting it earlier
    // would lose this notice.
    if (moved && !_hasThrownSinceAutomationStarted)
        if (GoblinAssistantReactiveAudio* voice = _assistantReactiveAudio.TryGet())
            voice->NotifyWorkStarted();

    // The kitchen is hidden during a run: its assistants throw in silence.
    const flow::RunManager* run = flow::RunManager::Instance();
    if (run && run->RoundInProgress()) return;
    const float now = engine::Time::RealTime();
    // Measured from the last throw that passed this test, not from the last dish moved, so a quick
    // series is thinned out and not silenced altogether.
    if (now - _lastThrowTime < _throwSoundCooldown) return;
    _lastThrowTime = now;
    PlaySound(_audioClip, _audioGroup, _minPitch, _maxPitch);
    if (_audioClip)
        if (GoblinAssistantReactiveAudio* voice = _assistantReactiveAudio.TryGet())
            voice->NotifyThrowSoundPlayed();
}

void CookerOutputAutomation::PlaySound(const engine::AudioClip& clip,
                                       const engine::Ref<engine::MixerGroup>& group, float minPitch,
                                       float maxPitch) {
    if (!clip) return;
    engine::OneShot options;
    options.group = group;
    // Equal limits, as in the defaults of 1 and 1, leave the pitch unvaried.
    options.pitch = engine::Random::Range(minPitch, maxPitch);
    engine::SoundManager::PlayEffect(clip, options);
}

// ---- Animator ------------------------------------------------------------------------------

void CookerOutputAutomation::SetAnimatorThrowing(bool isThrowing, float speed) {
    // Cheap to call on each update: a parameter is written only when it differs from the last
    // value written. Anything else that set these two parameters would go unnoticed here.
    engine::Animator* animator = _assistantAnimator.TryGet();
    if (!animator) return;
    if (!animator->IsActiveAndEnabled()) {
        // A hidden animator forgets its parameters; write them afresh once it shows again.
        _lastAnimatorThrowing = false;
        _lastAnimatorSpeed = std::numeric_limits<float>::lowest();
        return;
    }
    if (isThrowing != _lastAnimatorThrowing) {
        animator->SetBool(_isThrowingHash, isThrowing, IS_THROWING);
        _lastAnimatorThrowing = isThrowing;
    }
    if (!ApproximatelyEqual(speed, _lastAnimatorSpeed)) {
        animator->SetFloat(_throwingSpeedHash, speed, THROWING_SPEED);
        _lastAnimatorSpeed = speed;
    }
}

void CookerOutputAutomation::SnapAnimatorToCurrentPhase() {
    engine::Animator* animator = _assistantAnimator.TryGet();
    // The state is played from _animationPhase, so the pose on show matches the phase that times
    // the throws. Without a state name there is nothing to play.
    if (!_snapAnimatorToFreezePose || !animator || _throwAnimationStateName.empty()) return;
    // Our animator has one layer: the authored layer index has nothing to choose between.
    animator->Play(_throwAnimationStateHash, _animationPhase, _throwAnimationStateName);
    // Zero seconds, so the animation does not move on from the phase just set.
    if (animator->Object().ActiveInHierarchy()) animator->Update(0.f);
}

} // namespace game::kitchen
