// InteractionModule: the interaction zone of a kitchen station. When the cook
// walks into the zone's trigger it pairs: the prompt icon (and an optional
// panel) shows. The interact input then starts an interaction, which the
// station serves through the hooks:
//   hold mode    the interaction ticks once per cooldown for as long as the
//                input is held (several ticks in one frame in catch-up mode),
//                and ends on release or on leaving;
//   toggle mode  one press starts it; the station (InteractCanceled) or
//                leaving ends it; it never ticks.
// A press while InteractionEnabled is off is reported as blocked. The cooldown
// is the authored base divided by the station's multiplier, and the next start
// waits out the cooldown since the last start or tick (scaled time). An end
// within 0.05 s of real time after the last one is ignored, and so is a
// toggle-mode press. Nothing starts while the pause menu is open. Leaving,
// unpairing, disabling or deactivating the zone ends a running interaction,
// whatever the debounce says, and destroying it gives its count back.
//
// An InputIconSwitcher on the prompt icon's object shows the station's state
// each frame while paired and plays the blocked feedback of a refused press.
//
// CurrentInteractions counts the zones interacting now, over all stations; the
// cook walks slower while it is above 0.
//
//   components:
//     BoxCollider: { size: [2, 1.5], isTrigger: true }
//     InteractionModule:
//       _baseInteractionCooldown: 0.25
//       _interactionIndicator: Prompt
//       OnInteractTick: [{ target: ., component: Pot, operation: ThrowIngredient }]
#pragma once

#include <cstdint>
#include <limits>

#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>

namespace engine {
class Collider;
class FeedbackPlayer;
class Image;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::ui {
class InputIconSwitcher;
}

namespace game::kitchen {

class InteractionModule final : public engine::Component {
public:
    static constexpr float MIN_INTERACTION_COOLDOWN_MULTIPLIER = 0.0001f;
    /// Seconds of real time within which a second end (or a toggle-mode press after an end) is ignored.
    static constexpr float CANCEL_DEBOUNCE = 0.05f;

    static void Describe(engine::Schema<InteractionModule>& schema);

    /// Zones interacting now, over all stations.
    inline static engine::Static<std::int32_t> CurrentInteractions{0};

    // For the head-up display's prompt, which follows whichever zone the cook is at.
    inline static engine::StaticEvent<bool, bool> SetSpriteStatic; ///< (interactionEnabled, isInteracting)
    inline static engine::StaticEvent<> PlayBlockedFeedbackStatic;
    inline static engine::StaticEvent<bool> OnPlayerEnterRangeStatic; ///< (interactionEnabled)

    bool InteractionEnabled() const noexcept { return _interactionEnabled; }
    void SetInteractionEnabled(bool enabled) noexcept { _interactionEnabled = enabled; }
    bool PairingEnabled() const noexcept { return _pairingEnabled; }
    bool IsPaired() const noexcept { return _isPaired; }
    bool IsInteracting() const noexcept { return _isInteracting; }
    float BaseInteractionCooldown() const noexcept { return _baseInteractionCooldown; }
    /// Seconds between ticks: 0 when the base is not positive.
    float InteractionCooldown() const noexcept;
    bool OnCooldown() const;

    /// Divides the base cooldown; at least MIN_INTERACTION_COOLDOWN_MULTIPLIER.
    void SetInteractionCooldownMultiplier(float multiplier);
    /// Pairs at once when the cook stands in the zone; switching it off unpairs without the exit hook.
    void SetPairingEnabled(bool pairingEnabled);

    /// The interact input's press.
    void InteractionStarted();
    /// Ends a running interaction: the input's release in hold mode, leaving, or the station's request.
    void InteractCanceled();
    /// The hub's release of the input in hold mode: ends a running interaction, also within the
    /// 0.05 s after the last end (which only holds back requests).
    void InteractReleased();
    void TryPairIfPlayerInRange();
    void PairPlayer();
    void UnpairPlayer(bool notifyExit);
    bool CanProcessInteractionTick() const;
    /// One tick now, restarting the cooldown.
    void InteractionTick();

    engine::Event<> OnPlayerAboutToEnterRange;
    engine::Event<> OnInteractionBlocked;
    // The hooks the stations serve. Authored calls of the field of the same name run first.
    engine::Event<> OnPlayerEnterRange;
    engine::Event<> OnPlayerExitRange;
    engine::Event<> OnInteractStarted;
    engine::Event<> OnInteractTick;
    engine::Event<> OnInteractEnd;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

private:
    void TriggerInteractionTick();
    /// Ends the running interaction now: the count, the cancel time and OnInteractEnd.
    void EndInteraction();
    void InteractionTicks();
    void SetPromptShown(bool shown);
    bool IsPlayer(const engine::Collider& collider) const;

    bool _interactionEnabled = true;
    float _baseInteractionCooldown = 0.f; ///< Seconds before the station's multiplier.
    bool _isToggle = false;
    bool _allowMultipleTicksPerFrame = false;
    std::int32_t _maxInteractionTicksPerFrame = 16;
    engine::Ref<engine::Image> _interactionIndicator;
    engine::Ref<engine::SceneObject> _optionalInteractionPanel;
    engine::Ref<engine::FeedbackPlayer> OnInteractionStartedFeedback;
    /// Authored on the zones for the stations' own use; the zone itself does not play them.
    engine::Ref<engine::FeedbackPlayer> OnInteractionTickFeedback;
    engine::Ref<engine::FeedbackPlayer> OnInteractionEndFeedback;
    engine::Wiring _onPlayerEnterRangeCalls;
    engine::Wiring _onPlayerExitRangeCalls;
    engine::Wiring _onInteractStartedCalls;
    engine::Wiring _onInteractTickCalls;
    engine::Wiring _onInteractEndCalls;

    float _interactionCooldownMultiplier = 1.f;
    bool _pairingEnabled = true;
    bool _isPaired = false;
    bool _isInteracting = false;
    float _lastInteractionTime = 0.f;                             ///< Scaled seconds.
    float _lastCancelTime = std::numeric_limits<float>::lowest(); ///< Real seconds.
    engine::Ref<flow::InputListener> _inputListener;
    engine::Ref<engine::Collider> _playerCollider;
    engine::Ref<engine::Collider> _interactionCollider;
    /// On the prompt icon's object; drives the icon's pictures and its blocked feedback.
    engine::Ref<ui::InputIconSwitcher> _inputIconSwitcher;
};

} // namespace game::kitchen
