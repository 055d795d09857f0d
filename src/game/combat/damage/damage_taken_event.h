// DamageTakenEvent: what one hit that changed a target's health publishes.
// amountDealt is what the attacker asked for, before any per-hit cap and not
// limited to the health that was left; Difference is the health actually lost.
#pragma once

namespace game::combat {

struct DamageTakenEvent {
    DamageTakenEvent() = default;
    DamageTakenEvent(float previousHealth, float currentHealth, float maxHealth, float dealt,
                     bool critical) noexcept
        : previous(previousHealth)
        , current(currentHealth)
        , max(maxHealth)
        , amountDealt(dealt)
        , isCritical(critical) {}

    float Difference() const noexcept { return previous - current; }

    float previous = 0.f;
    float current = 0.f; ///< Never below 0.
    float max = 0.f;
    float amountDealt = 0.f;
    bool isCritical = false;
};

} // namespace game::combat
