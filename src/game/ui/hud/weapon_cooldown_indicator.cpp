/*
 * Drives a weapon's cooldown widget through three looks: locked, cooling down and ready. Weapon
 * events give immediate changes, while a bound widget also reads the weapon's state in OnUpdate;
 * both routes end in the same presentation methods, so repeating a call must be harmless.
 * _visualState guards the transitions, and only ApplyUnlockedPresentation moves it into or out of
 * Locked. Each frame the state refresh runs first and the ready animation last, because the
 * refresh writes resting colours that the animation then replaces. Run start and run end bind and
 * unbind the widget, as do enabling during a round and disabling.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/flow/run_manager.h>
#include <game/ui/hud/weapon_cooldown_indicator.h>
#include <game/ui/menus/pause_menu.h>

namespace game::ui {

namespace {

using combat::RollingPinThrower;
using combat::SpinningStaffCooldownManager;

// Every time stamp for the flash and the reminders comes from this one clock, so differences
// between them are meaningful.
float Now() {
    return engine::Time::GameTime();
}

/// The colour moved towards white by a clamped fraction, alpha included.
engine::Color TowardsWhite(engine::Color color, float fraction) {
    return color + (engine::Color::White() - color) * std::clamp(fraction, 0.f, 1.f);
}

// Like the three helpers below, this does nothing when the reference yields no object, so the
// callers need no checks of their own for parts a widget lacks.
void SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* live = image.TryGet()) live->SetColor(color);
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* live = image.TryGet()) live->Object().SetActive(shown);
}

void Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* live = feedback.TryGet()) live->Play();
}

void Stop(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* live = feedback.TryGet()) live->Stop();
}

// Being noreturn, this can end the functions that return a value. Their switches have no default
// case, so a number outside the enum falls through to it.
[[noreturn]] void ThrowUnknownWeapon() {
    throw engine::ArgumentOutOfRangeError("The cooldown widget shows an unknown weapon type.");
}

} // namespace

// Only authored settings are registered. Run state such as isBarBound, the listened weapons,
// _baseScale and the time stamps is left out, since the lifecycle methods set it.
void WeaponCooldownIndicator::Describe(engine::Schema<WeaponCooldownIndicator>& schema) {
    schema.Field("_fillImage", &WeaponCooldownIndicator::_fillImage);
    schema.Field("_backgroundImage", &WeaponCooldownIndicator::_backgroundImage);
    schema.Field("_borderImage", &WeaponCooldownIndicator::_borderImage);
    schema.Field("_iconImage", &WeaponCooldownIndicator::_iconImage);
    schema.Field("_lockImage", &WeaponCooldownIndicator::_lockImage);
    schema.Field("_inputImage", &WeaponCooldownIndicator::_inputImage);
    schema.Field("_cooldownOverFeedback", &WeaponCooldownIndicator::_cooldownOverFeedback);
    schema.Field("_readyLoopFeedback", &WeaponCooldownIndicator::_readyLoopFeedback);
    schema.Field("_fillInReverse", &WeaponCooldownIndicator::_fillInReverse);
    schema.Field("_displayLocked", &WeaponCooldownIndicator::_displayLocked);
    schema.Field("_weaponType", &WeaponCooldownIndicator::_weaponType);
    schema.Field("_unlockedBorderColor", &WeaponCooldownIndicator::_unlockedBorderColor);
    schema.Field("_unlockedBackgroundColor", &WeaponCooldownIndicator::_unlockedBackgroundColor);
    schema.Field("_lockedBorderColor", &WeaponCooldownIndicator::_lockedBorderColor);
    schema.Field("_lockedBackgroundColor", &WeaponCooldownIndicator::_lockedBackgroundColor);
    schema.Field("_readyBorderColor", &WeaponCooldownIndicator::_readyBorderColor);
    schema.Field("_readyBackgroundColor", &WeaponCooldownIndicator::_readyBackgroundColor);
    schema.Field("_readyIconColor", &WeaponCooldownIndicator::_readyIconColor);
    schema.Field("_readyInputColor", &WeaponCooldownIndicator::_readyInputColor);
    schema.Field("_readyReminderInterval", &WeaponCooldownIndicator::_readyReminderInterval);
    schema.Field("_readyBreathAmplitude", &WeaponCooldownIndicator::_readyBreathAmplitude);
    schema.Field("_readyBreathSpeed", &WeaponCooldownIndicator::_readyBreathSpeed);
    schema.Field("_readyBurstScaleBonus", &WeaponCooldownIndicator::_readyBurstScaleBonus);
    schema.Field("_readyBurstDuration", &WeaponCooldownIndicator::_readyBurstDuration);
    schema.Field("_readyReminderScaleBonus", &WeaponCooldownIndicator::_readyReminderScaleBonus);
    schema.Field("_readyReminderPulseDuration", &WeaponCooldownIndicator::_readyReminderPulseDuration);
}

// --- The weapon ---

bool WeaponCooldownIndicator::IsWeaponUnlocked() const {
    const model::Weapon& weapon = combat::CurrentStats().weapon;
    switch (_weaponType) {
    case WeaponType::RollingPin:
        return weapon.rollingPinUnlocked > 0;
    case WeaponType::Staff:
        return weapon.staffUnlocked > 0;
    }
    ThrowUnknownWeapon();
}

// The result says whether the weapon object exists, not whether it is ready. Without one, percent
// is still written, as 1, so a caller never reads an unset value.
bool WeaponCooldownIndicator::TryGetCooldownPercent(float& percent) const {
    percent = 1.f;
    switch (_weaponType) {
    case WeaponType::RollingPin:
        if (const RollingPinThrower* thrower = RollingPinThrower::Instance())
            percent = thrower->CooldownPercent();
        return RollingPinThrower::Exists();
    case WeaponType::Staff:
        if (const SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance())
            percent = staff->CooldownPercent();
        return SpinningStaffCooldownManager::Exists();
    }
    ThrowUnknownWeapon();
}

// Same contract as TryGetCooldownPercent, but the fallback is false: a weapon that does not exist
// is never ready.
bool WeaponCooldownIndicator::TryGetIsReady(bool& ready) const {
    ready = false;
    switch (_weaponType) {
    case WeaponType::RollingPin:
        if (const RollingPinThrower* thrower = RollingPinThrower::Instance()) ready = thrower->IsReady();
        return RollingPinThrower::Exists();
    case WeaponType::Staff:
        if (const SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance())
            ready = staff->IsReady();
        return SpinningStaffCooldownManager::Exists();
    }
    ThrowUnknownWeapon();
}

void WeaponCooldownIndicator::BindBar() {
    if (!IsLive()) return;
    // This runs before the bound check, so that a second call can still pick up a weapon that has
    // appeared or been replaced.
    FollowCurrentWeapon();
    if (isBarBound) return;
    // The widget counts as bound even when no weapon exists yet; OnUpdate then keeps looking for
    // one.
    isBarBound = true;
    // No flash here: a weapon that was ready before the binding has not just finished its
    // cooldown.
    RefreshStateFromSource(false);
}

void WeaponCooldownIndicator::UnBindBar() {
    if (!isBarBound) return;
    StopListening();
    isBarBound = false;
}

void WeaponCooldownIndicator::FollowCurrentWeapon() {
    switch (_weaponType) {
    case WeaponType::RollingPin: {
        RollingPinThrower* thrower = RollingPinThrower::Instance();
        // Comparing with the weapon already listened to makes the call cheap enough for every
        // frame and keeps the handlers from being added twice. Two nulls also match, so nothing
        // happens while there is no weapon.
        if (thrower == _listenedPin.TryGet()) return;
        // The old weapon is released before the null check, so a weapon that has gone leaves no
        // stale reference behind.
        StopListening();
        if (!thrower) return;
        thrower->OnCooldownPercentChanged().Add(this, &WeaponCooldownIndicator::UpdateBar);
        thrower->OnRollingPinOffCooldown().Add(this, &WeaponCooldownIndicator::OnWeaponCooldownOver);
        thrower->OnRollingPinFired().Add(this, &WeaponCooldownIndicator::OnWeaponFired);
        _listenedPin = thrower;
        return;
    }
    case WeaponType::Staff: {
        SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance();
        if (staff == _listenedStaff.TryGet()) return;
        StopListening();
        if (!staff) return;
        staff->OnCooldownPercentChanged().Add(this, &WeaponCooldownIndicator::UpdateBar);
        staff->OnStaffOffCooldown().Add(this, &WeaponCooldownIndicator::OnWeaponCooldownOver);
        staff->OnStaffFired().Add(this, &WeaponCooldownIndicator::OnWeaponFired);
        _listenedStaff = staff;
        return;
    }
    }
    ThrowUnknownWeapon();
}

// Each Remove must mirror an Add in FollowCurrentWeapon. Both references are checked whatever
// _weaponType says, and both are emptied, so a repeated call finds nothing to do.
void WeaponCooldownIndicator::StopListening() {
    if (RollingPinThrower* thrower = _listenedPin.TryGet()) {
        thrower->OnCooldownPercentChanged().Remove(this, &WeaponCooldownIndicator::UpdateBar);
        thrower->OnRollingPinOffCooldown().Remove(this, &WeaponCooldownIndicator::OnWeaponCooldownOver);
        thrower->OnRollingPinFired().Remove(this, &WeaponCooldownIndicator::OnWeaponFired);
    }
    if (SpinningStaffCooldownManager* staff = _listenedStaff.TryGet()) {
        staff->OnCooldownPercentChanged().Remove(this, &WeaponCooldownIndicator::UpdateBar);
        staff->OnStaffOffCooldown().Remove(this, &WeaponCooldownIndicator::OnWeaponCooldownOver);
        staff->OnStaffFired().Remove(this, &WeaponCooldownIndicator::OnWeaponFired);
    }
    _listenedPin = {};
    _listenedStaff = {};
}

void WeaponCooldownIndicator::UpdateBar(float fraction) {
    if (!IsLive() || !isBarBound) return;
    UpdateFillVisual(fraction);
    // A full bar alone does not make the widget ready. That takes the off-cooldown event or a true
    // IsReady in RefreshStateFromSource.
    if (fraction < 1.f) SetCoolingDownPresentation();
}

void WeaponCooldownIndicator::OnWeaponCooldownOver() {
    if (!IsLive() || !isBarBound) return;
    EnterReadyPresentation(true);
}

void WeaponCooldownIndicator::OnWeaponFired() {
    if (!IsLive()) return;
    // SetCoolingDownPresentation does these two resets as well, but it returns early in the Locked
    // state; here they happen in any state.
    _hasPlayedReadyBurstThisCycle = false;
    ResetReadyPresentation();
    SetCoolingDownPresentation();
    UpdateFillVisual(0.f);
}

// --- Presentation ---

void WeaponCooldownIndicator::ApplyUnlockedPresentation(bool unlocked) {
    Object().SetActive(unlocked || _displayLocked);
    // A hidden widget keeps its previous colours and state, and gets fresh ones when this runs
    // again with the object active.
    if (!Object().ActiveSelf()) return;
    if (!unlocked) {
        _visualState = CooldownVisualState::Locked;
        SetShown(_lockImage, true);
        SetShown(_inputImage, false);
        SetPlainColors(_lockedBorderColor, _lockedBackgroundColor, engine::Color::Black());
        ResetReadyPresentation();
        UpdateFillVisual(1.f);
        return;
    }
    SetShown(_lockImage, false);
    SetShown(_inputImage, true);
    SetPlainColors(_unlockedBorderColor, _unlockedBackgroundColor, engine::Color::White());
    // SetCoolingDownPresentation and EnterReadyPresentation both refuse to act while Locked, so
    // without this step an unlocked weapon would stay in the locked look. A state of Ready is
    // kept, which preserves its reminder timer.
    if (_visualState == CooldownVisualState::Locked) _visualState = CooldownVisualState::CoolingDown;
}

void WeaponCooldownIndicator::RefreshStateFromSource(bool playBurst) {
    const bool unlocked = IsWeaponUnlocked();
    // This paints the plain colours even when the weapon is ready, so it has to come before
    // EnterReadyPresentation, which paints the ready colours over them.
    ApplyUnlockedPresentation(unlocked);
    float fraction = 1.f;
    // With no weapon object the last visual state stays as it is.
    if (!unlocked || !TryGetCooldownPercent(fraction)) return;
    UpdateFillVisual(fraction);
    bool ready = false;
    TryGetIsReady(ready);
    if (ready)
        EnterReadyPresentation(playBurst);
    else
        SetCoolingDownPresentation();
}

void WeaponCooldownIndicator::SetCoolingDownPresentation() {
    if (_visualState == CooldownVisualState::Locked) return;
    _visualState = CooldownVisualState::CoolingDown;
    _hasPlayedReadyBurstThisCycle = false;
    SetPlainColors(_unlockedBorderColor, _unlockedBackgroundColor, engine::Color::White());
    ResetReadyPresentation();
}

void WeaponCooldownIndicator::ResetReadyPresentation() {
    // Minus infinity marks a pulse that never started, which EvaluatePulse turns into 0. Plus
    // infinity for the next reminder keeps the clock from ever reaching it.
    _readyReminderPulseAt = -NEVER;
    _nextReadyReminderAt = NEVER;
    _readyBurstStartedAt = -NEVER;
    SetScale(1.f);
    Stop(_readyLoopFeedback);
}

// Runs every frame while the bound weapon is ready, so its one-time effects sit behind two
// separate guards: wasReady for the reminder timer and _hasPlayedReadyBurstThisCycle for the
// flash.
void WeaponCooldownIndicator::EnterReadyPresentation(bool playBurst) {
    if (_visualState == CooldownVisualState::Locked) return;
    const bool wasReady = _visualState == CooldownVisualState::Ready;
    _visualState = CooldownVisualState::Ready;
    UpdateFillVisual(1.f);
    ApplyReadyColors(0.f);
    // Restarting the timer on each call would push the reminder ahead every frame and it would
    // never come due.
    if (!wasReady) {
        _readyReminderPulseAt = -NEVER;
        _nextReadyReminderAt = Now() + _readyReminderInterval;
    }
    // Polling may enter Ready, without a flash, before the event arrives. The flag is still false
    // then, so the event can play the flash, once per cooldown.
    if (playBurst && !_hasPlayedReadyBurstThisCycle) {
        _hasPlayedReadyBurstThisCycle = true;
        _readyBurstStartedAt = Now();
        Play(_cooldownOverFeedback);
    }
}

void WeaponCooldownIndicator::UpdateReadyPresentation() {
    if (_visualState != CooldownVisualState::Ready) {
        SetScale(1.f);
        return;
    }
    // The time stamps are not shifted here; only the resting look is shown, and no reminder is
    // triggered.
    if (IsReadyReminderPaused()) {
        SetScale(1.f);
        ApplyReadyColors(0.f);
        return;
    }
    if (Now() >= _nextReadyReminderAt) TriggerReadyReminder();

    // The flash colours the widget while its feedback plays; the size waits for it.
    const float flash = EvaluatePulse(_readyBurstStartedAt, _readyBurstDuration);
    if (flash > 0.f) {
        ApplyReadyColors(flash);
        return;
    }
    const float reminder = EvaluatePulse(_readyReminderPulseAt, _readyReminderPulseDuration);
    // The sine is mapped to 0 to 1, so the widget only grows from its base size. With the default
    // speed of 5 a breath takes 2π / 5, about 1.26 seconds, and the default amplitude gives
    // factors from 1 to 1.04. A reminder at its peak adds 0.08, for at most 1.12.
    const float breath = 0.5f + 0.5f * std::sin(Now() * _readyBreathSpeed);
    SetScale(1.f + _readyBreathAmplitude * breath + reminder * _readyReminderScaleBonus);
    ApplyReadyColors(reminder);
}

void WeaponCooldownIndicator::TriggerReadyReminder() {
    _readyReminderPulseAt = Now();
    // Counted from the actual trigger, so a late frame delays the following reminders instead of
    // bunching them. With the default interval of 1.1, ready at 10.0 gives reminders at about 11.1
    // and 12.2.
    _nextReadyReminderAt = Now() + _readyReminderInterval;
    Play(_readyLoopFeedback);
}

// Half a sine wave: 0 at the start, 1 halfway and back to 0 at the end. For a duration of 0.2, an
// elapsed 0.05 gives sin(π / 4), about 0.71, and 0.1 gives 1. The duration check also prevents a
// division by zero.
float WeaponCooldownIndicator::EvaluatePulse(float startedAt, float duration) const {
    if (startedAt == -NEVER || duration <= 0.f) return 0.f;
    const float elapsed = Now() - startedAt;
    if (elapsed < 0.f || elapsed > duration) return 0.f;
    return std::sin(std::numbers::pi_v<float> * elapsed / duration);
}

void WeaponCooldownIndicator::ApplyReadyColors(float pulse) {
    SetColor(_backgroundImage, TowardsWhite(_readyBackgroundColor, 0.2f * pulse));
    SetColor(_borderImage, TowardsWhite(_readyBorderColor, 0.55f * pulse));
    SetColor(_iconImage, TowardsWhite(_readyIconColor, 0.45f * pulse));
    SetColor(_inputImage, TowardsWhite(_readyInputColor, 0.45f * pulse));
}

void WeaponCooldownIndicator::UpdateFillVisual(float fraction) {
    // In reverse a fraction of 0.25 fills 0.75 of the image, so the full fill of the locked and
    // ready looks shows as empty.
    if (engine::Image* fill = _fillImage.TryGet())
        fill->SetFillAmount(_fillInReverse ? 1.f - fraction : fraction);
}

bool WeaponCooldownIndicator::IsReadyReminderPaused() {
    return PauseMenu::IsOpenNow();
}

void WeaponCooldownIndicator::SetPlainColors(engine::Color border, engine::Color background,
                                             engine::Color icon) {
    SetColor(_borderImage, border);
    SetColor(_backgroundImage, background);
    SetColor(_iconImage, icon);
    SetColor(_inputImage, engine::Color::White());
}

void WeaponCooldownIndicator::SetScale(float factor) {
    // Scaling from the stored base rather than the current scale keeps repeated calls from
    // compounding.
    Transform().SetLocalScale(_baseScale * factor);
}

// --- Lifecycle ---

void WeaponCooldownIndicator::OnCreate() {
    _baseScale = Transform().LocalScale();
    // Tied to creation and destruction rather than to enabling, so that a hidden widget still
    // hears the run start.
    flow::RunManager::OnRunStarted.Add(this, &WeaponCooldownIndicator::OnRunStarted);
    flow::RunManager::OnRunEnded.Add(this, &WeaponCooldownIndicator::UnBindBar);
}

void WeaponCooldownIndicator::OnDestroy() {
    StopListening();
    flow::RunManager::OnRunStarted.Remove(this, &WeaponCooldownIndicator::OnRunStarted);
    flow::RunManager::OnRunEnded.Remove(this, &WeaponCooldownIndicator::UnBindBar);
}

void WeaponCooldownIndicator::OnRunStarted() {
    // A widget that hid itself for a locked weapon runs no frames of its own: the run's start
    // shows it again when the weapon has been unlocked since.
    ApplyUnlockedPresentation(IsWeaponUnlocked());
    // BindBar checks for itself whether the widget is live, so one that stays hidden is not bound.
    BindBar();
}

void WeaponCooldownIndicator::OnEnable() {
    isBarBound = false;
    // Taking the scale again relies on OnDisable having restored it. Otherwise a widget disabled
    // in mid-breath at 1.04 would adopt that as its base and grow with each cycle.
    _baseScale = Transform().LocalScale();
    const bool unlocked = IsWeaponUnlocked();
    ApplyUnlockedPresentation(unlocked);
    // The call above may just have hidden the object, in which case there is nothing to bind.
    if (!IsLive()) return;
    // A neutral start; if a round is in progress, BindBar replaces it with the weapon's real
    // state.
    if (unlocked) SetCoolingDownPresentation();
    const flow::RunManager* run = flow::RunManager::Instance();
    if (run && run->RoundInProgress()) BindBar();
}

void WeaponCooldownIndicator::OnDisable() {
    UnBindBar();
    ResetReadyPresentation();
    Transform().SetLocalScale(_baseScale);
}

void WeaponCooldownIndicator::OnUpdate() {
    if (isBarBound) {
        // Following comes first, so that a weapon that appeared since the last frame is subscribed
        // before its state is read.
        FollowCurrentWeapon();
        RefreshStateFromSource(false);
    }
    UpdateReadyPresentation();
}

} // namespace game::ui
