/*
 * Lets the cook pair with a station's zone and turns the interact input into start, tick and end
 * events. Entering the trigger pairs, a press starts the interaction, OnUpdate ticks a held one at
 * the cooldown's pace, and a release, an unpairing or a disabling ends it. The shared
 * `CurrentInteractions` count goes up once for each start and must come down once for each end,
 * whichever way the interaction ends. Cooldowns run on game time, the debounce after an end on
 * real time.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/image.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/ui/menus/pause_menu.h>
#include <game/ui/widgets/input_icon_switcher.h>

namespace game::kitchen {

namespace {

void Play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (engine::FeedbackPlayer* player = feedback.TryGet()) player->Play();
}

/// The kitchen cook: the one the game manager knows, else the scene's.
combat::PlayerKitchenController* KitchenCook() {
    // A game manager that knows no cook yet falls through to the scene's instance as well.
    if (const flow::GameManager* game = flow::GameManager::Instance()) {
        if (combat::PlayerKitchenController* cook = game->PlayerKitchenController()) return cook;
    }
    return combat::PlayerKitchenController::Instance();
}

} // namespace

void InteractionModule::Describe(engine::Schema<InteractionModule>& schema) {
    schema.Field("InteractionEnabled", &InteractionModule::_interactionEnabled);
    schema.Field("_baseInteractionCooldown", &InteractionModule::_baseInteractionCooldown);
    schema.Field("_isToggle", &InteractionModule::_isToggle);
    schema.Field("_allowMultipleTicksPerFrame", &InteractionModule::_allowMultipleTicksPerFrame);
    schema.Field("_maxInteractionTicksPerFrame", &InteractionModule::_maxInteractionTicksPerFrame).AtLeast(1);
    schema.Field("_interactionIndicator", &InteractionModule::_interactionIndicator);
    schema.Field("_optionalInteractionPanel", &InteractionModule::_optionalInteractionPanel);
    schema.Field("OnInteractionStartedFeedback", &InteractionModule::OnInteractionStartedFeedback);
    schema.Field("OnInteractionTickFeedback", &InteractionModule::OnInteractionTickFeedback);
    schema.Field("OnInteractionEndFeedback", &InteractionModule::OnInteractionEndFeedback);
    schema.Field("OnPlayerEnterRange", &InteractionModule::_onPlayerEnterRangeCalls);
    schema.Field("OnPlayerExitRange", &InteractionModule::_onPlayerExitRangeCalls);
    schema.Field("OnInteractStarted", &InteractionModule::_onInteractStartedCalls);
    schema.Field("OnInteractTick", &InteractionModule::_onInteractTickCalls);
    schema.Field("OnInteractEnd", &InteractionModule::_onInteractEndCalls);
    schema.Operation("SetInteractionEnabled", &InteractionModule::SetInteractionEnabled);
    schema.Operation("SetPairingEnabled", &InteractionModule::SetPairingEnabled);
    schema.Operation("SetInteractionCooldownMultiplier",
                     &InteractionModule::SetInteractionCooldownMultiplier);
    schema.Operation("InteractCanceled", &InteractionModule::InteractCanceled);
    schema.Operation("InteractionTick", &InteractionModule::InteractionTick);
}

// The multiplier is a speed: a base of 0.5 seconds with a multiplier of 2 gives 0.25 seconds. A
// base that is zero, negative or NaN means no cooldown, and the lower bound on the multiplier
// keeps the division finite.
float InteractionModule::InteractionCooldown() const noexcept {
    if (!(_baseInteractionCooldown > 0.f)) return 0.f;
    return _baseInteractionCooldown /
           std::max(_interactionCooldownMultiplier, MIN_INTERACTION_COOLDOWN_MULTIPLIER);
}

bool InteractionModule::OnCooldown() const {
    return engine::Time::GameTime() - _lastInteractionTime < InteractionCooldown();
}

void InteractionModule::SetInteractionCooldownMultiplier(float multiplier) {
    _interactionCooldownMultiplier = std::max(multiplier, MIN_INTERACTION_COOLDOWN_MULTIPLIER);
}

void InteractionModule::SetPairingEnabled(bool pairingEnabled) {
    _pairingEnabled = pairingEnabled;
    if (pairingEnabled) {
        // A cook already standing in the zone causes no new trigger entry, so the overlap is
        // tested directly.
        TryPairIfPlayerInRange();
    } else {
        // The cook has not walked away, so the exit events stay silent, though a running
        // interaction still ends.
        UnpairPlayer(false);
    }
}

// ---- Life and range ------------------------------------------------------------------------

void InteractionModule::OnStart() {
    _interactionCollider = GetComponent<engine::Collider>();
    _inputListener = flow::InputListener::Instance();
    if (const combat::PlayerKitchenController* cook = KitchenCook())
        _playerCollider = cook->GetComponent<engine::Collider>();
    if (engine::Image* indicator = _interactionIndicator.TryGet()) {
        if (ui::InputIconSwitcher* icon = indicator->Object().GetComponent<ui::InputIconSwitcher>()) {
            _inputIconSwitcher = icon;
            // The sprite first: an icon that hides without a sprite would show itself again.
            icon->SetSprite(true, false);
            indicator->Object().SetActive(false);
        }
    }
    if (engine::SceneObject* panel = _optionalInteractionPanel.TryGet()) panel->SetActive(false);
    if (flow::InputListener* input = _inputListener.TryGet()) {
        input->InteractStarted.Add(this, &InteractionModule::InteractionStarted);
        // A toggle zone ignores the release of the input; its interaction lasts until
        // InteractCanceled, an unpairing, a disabling or the zone's destruction.
        if (!_isToggle) input->InteractCanceled.Add(this, &InteractionModule::InteractReleased);
    }
    // This comes last because it needs both colliders found above, and pairing shows the prompt
    // that the steps before have hidden.
    if (_pairingEnabled) TryPairIfPlayerInRange();
}

void InteractionModule::OnDestroy() {
    if (flow::InputListener* input = _inputListener.TryGet()) {
        input->InteractStarted.Remove(this, &InteractionModule::InteractionStarted);
        input->InteractCanceled.Remove(this, &InteractionModule::InteractReleased);
    }
    // A zone that goes while interacting must not leave the cook slowed for good (a disabled
    // zone has already ended its interaction; this catches one started while it was off).
    if (_isInteracting) {
        // Only the shared count is put right here; no end events are raised from a zone that is
        // being destroyed.
        _isInteracting = false;
        CurrentInteractions.Get() -= 1;
    }
}

void InteractionModule::OnDisable() {
    // Whatever the guards of InteractCanceled say: a running interaction left behind would keep
    // the cook slowed and resume at the next pairing.
    if (_isInteracting) EndInteraction();
}

bool InteractionModule::IsPlayer(const engine::Collider& collider) const {
    // Without a known player collider the left side is null, which equals no collider's address,
    // so nothing pairs through the trigger.
    return _playerCollider.TryGet() == &collider;
}

void InteractionModule::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    // Raised even while pairing is off, and before any pairing, so listeners can still act ahead
    // of it.
    OnPlayerAboutToEnterRange.Raise();
    if (_pairingEnabled) PairPlayer();
}

void InteractionModule::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other)) UnpairPlayer(true);
}

void InteractionModule::TryPairIfPlayerInRange() {
    const engine::Collider* zone = _interactionCollider.TryGet();
    const engine::Collider* player = _playerCollider.TryGet();
    if (Object().ActiveInHierarchy() && _pairingEnabled && zone && player && zone->IsTouching(*player))
        PairPlayer();
}

void InteractionModule::SetPromptShown(bool shown) {
    if (engine::Image* indicator = _interactionIndicator.TryGet()) indicator->Object().SetActive(shown);
    if (engine::SceneObject* panel = _optionalInteractionPanel.TryGet()) panel->SetActive(shown);
}

void InteractionModule::PairPlayer() {
    // The prompt is shown before the check, so pairing again restores a hidden prompt without
    // repeating the enter events.
    SetPromptShown(true);
    if (_isPaired) return;
    _isPaired = true;
    _onPlayerEnterRangeCalls.Invoke();
    OnPlayerEnterRange.Raise();
    OnPlayerEnterRangeStatic.Raise(_interactionEnabled);
}

void InteractionModule::UnpairPlayer(bool notifyExit) {
    SetPromptShown(false);
    // Kept before the flag is cleared, so that leaving a zone that was never paired raises no exit
    // events.
    const bool wasPaired = _isPaired;
    // Unpairing always ends the interaction: the release's guards (the debounce right after an
    // end, a zone that is already inactive) would leave the cook slowed for good.
    if (_isInteracting) EndInteraction();
    _isPaired = false;
    SetSpriteStatic.Raise(false, false);
    if (wasPaired && notifyExit) {
        _onPlayerExitRangeCalls.Invoke();
        OnPlayerExitRange.Raise();
    }
}

// ---- Start, end and ticks ------------------------------------------------------------------

void InteractionModule::InteractionStarted() {
    if (!Object().ActiveInHierarchy() || !_isPaired || ui::PauseMenu::IsOpenNow()) return;
    // Drops a press that comes right after an end, so the press that ended a toggle cannot start
    // it again at once.
    if (_isToggle && engine::Time::RealTime() - _lastCancelTime < CANCEL_DEBOUNCE) return;
    // This stands before the cooldown check, so a blocked station answers every press that gets
    // this far, even during a cooldown.
    if (!_interactionEnabled) {
        if (ui::InputIconSwitcher* icon = _inputIconSwitcher.TryGet()) {
            icon->PlayBlockedFeedback();
            PlayBlockedFeedbackStatic.Raise();
        }
        OnInteractionBlocked.Raise();
        return;
    }
    if (_isInteracting || OnCooldown()) return;
    _isInteracting = true;
    CurrentInteractions.Get() += 1;
    _onInteractStartedCalls.Invoke();
    OnInteractStarted.Raise();
    Play(OnInteractionStartedFeedback);
    // Stamped at the start, so the first tick from OnUpdate comes one full cooldown later and not
    // in the same frame.
    _lastInteractionTime = engine::Time::GameTime();
}

// The guarded way to end an interaction from outside, for toggle zones too. Unlike a release it is
// ignored within the debounce time after the last end.
void InteractionModule::InteractCanceled() {
    if (!Object().ActiveInHierarchy() || !_isPaired || !_isInteracting) return;
    if (engine::Time::RealTime() - _lastCancelTime < CANCEL_DEBOUNCE) return;
    EndInteraction();
}

void InteractionModule::InteractReleased() {
    // The input is up: a held interaction ends, however soon after the last end. Ignoring this
    // release would leave the zone ticking with nothing held.
    if (_isToggle || !Object().ActiveInHierarchy() || !_isPaired || !_isInteracting) return;
    EndInteraction();
}

// Callers must check `_isInteracting` first, since the count drops without a test. The flag is
// cleared before the events, so a listener that cancels again finds nothing running and the count
// cannot drop twice.
void InteractionModule::EndInteraction() {
    _isInteracting = false;
    CurrentInteractions.Get() -= 1;
    _lastCancelTime = engine::Time::RealTime();
    _onInteractEndCalls.Invoke();
    OnInteractEnd.Raise();
}

bool InteractionModule::CanProcessInteractionTick() const {
    // A disabled interaction stops ticking but is not ended by this test. Toggle zones get no
    // ticks from OnUpdate; theirs come through InteractionTick.
    return Object().ActiveInHierarchy() && _interactionEnabled && _isPaired && _isInteracting && !_isToggle;
}

void InteractionModule::OnUpdate() {
    if (Object().ActiveInHierarchy() && _isPaired) {
        if (ui::InputIconSwitcher* icon = _inputIconSwitcher.TryGet()) {
            icon->SetSprite(_interactionEnabled, _isInteracting);
            SetSpriteStatic.Raise(_interactionEnabled, _isInteracting);
        }
    }
    if (!CanProcessInteractionTick()) return;
    if (_allowMultipleTicksPerFrame) {
        InteractionTicks();
        return;
    }
    // One tick a frame at most: the period is the cooldown rounded up to whole frames.
    const float now = engine::Time::GameTime();
    // With a cooldown of 0.02 seconds and frames of 0.0167, a tick comes every second frame, about
    // 0.033 seconds apart. Stamping the current time drops the overshoot.
    if (now - _lastInteractionTime >= InteractionCooldown()) {
        TriggerInteractionTick();
        _lastInteractionTime = now;
    }
}

void InteractionModule::InteractionTicks() {
    // Read once for the whole frame: a tick that changes the multiplier affects the pace from the
    // next frame on.
    const float cooldown = InteractionCooldown();
    // A zero cooldown gives one tick a frame. In the loop below, adding zero would never catch up,
    // and each frame would run to the limit.
    if (cooldown <= 0.f) {
        TriggerInteractionTick();
        _lastInteractionTime = engine::Time::GameTime();
        return;
    }
    // Catch up on every tick due, up to the frame's limit; the rest follow in later frames.
    const std::int32_t limit = std::max(1, _maxInteractionTicksPerFrame);
    // The state is tested again before each tick, because a listener of the last one may have
    // ended the interaction or unpaired the cook.
    for (std::int32_t ticks = 0; ticks < limit && CanProcessInteractionTick(); ++ticks) {
        if (engine::Time::GameTime() - _lastInteractionTime < cooldown) break;
        TriggerInteractionTick();
        // Adding the cooldown keeps the remainder: with a cooldown of 0.01 and 0.035 seconds
        // elapsed, three ticks run if the limit allows, and 0.005 seconds count towards the next.
        _lastInteractionTime += cooldown;
    }
}

// Ticks at once, without asking about pairing, state or cooldown, and restarts the cooldown from
// now.
void InteractionModule::InteractionTick() {
    TriggerInteractionTick();
    _lastInteractionTime = engine::Time::GameTime();
}

// Leaves `_lastInteractionTime` to its callers, because catching up moves it by one cooldown while
// the other paths set it to the current time.
void InteractionModule::TriggerInteractionTick() {
    _onInteractTickCalls.Invoke();
    OnInteractTick.Raise();
    Play(OnInteractionStartedFeedback);
}

} // namespace game::kitchen
