// AdrenalineBoostManager: the cook's adrenaline. For a number of run-clock
// seconds the cook moves, attacks and throws faster and further and hits
// harder; each factor is max(1, its adrenaline stat) while the boost lasts and
// 1 otherwise. A new boost replaces the time left rather than adding to it.
// The time runs down on the run clock's physics steps, so it stands still
// between rooms and after the run ended. Every start and end of the boost is
// told through OnStateChanged; run start and run end both end it.
//
//   components:
//     AdrenalineBoostManager: {}
#pragma once

#include <engine/core/event.h>
#include <engine/scene/component.h>

namespace game::combat {

/// The boost started, was refreshed or ended.
struct StateChangedEvent {
    StateChangedEvent(bool isActive, float remainingTime) noexcept
        : IsActive(isActive)
        , RemainingTime(remainingTime) {}

    bool IsActive = false;
    float RemainingTime = 0.f; ///< Run-clock seconds.
};

class AdrenalineBoostManager final : public engine::Component {
public:
    inline static engine::StaticEvent<const StateChangedEvent&> OnStateChanged;

    /// Starts the boost, or refreshes a running one, for `duration` seconds; nothing when the
    /// duration is 0 or less.
    void Activate(float duration);
    /// Ends the boost when it is active or has time left.
    void Deactivate();

    bool IsActive() const noexcept { return _isActive; }
    float RemainingTime() const noexcept { return _remainingTime; }
    /// Multiplies the cone weapon's attacks per second: max(1, the attack-speed stat) while
    /// active, else 1.
    float AttackSpeedMultiplier() const;
    /// Multiplies the cone's range and the knives' flight: max(1, the range stat) while active,
    /// else 1.
    float BaseAttackRangeMultiplier() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    /// The factor of an adrenaline stat: max(1, stat) while active, else 1.
    float Factor(float stat) const;

    float _remainingTime = 0.f;
    bool _isActive = false;
};

} // namespace game::combat
