// RoundStatistics: the end-of-run summary: what the run collected, how many
// enemies it killed, how long it lasted on the run clock and the damage each
// weapon dealt. Add merges several runs into one summary.
#pragma once

#include <cstdint>

#include <game/combat/damage/weapon_damage_breakdown.h>
#include <game/model/inventory/resource_bank.h>

namespace game::flow {

struct RoundStatistics {
    RoundStatistics() = default;
    RoundStatistics(model::ResourceBank resources, std::uint32_t enemies, float seconds,
                    combat::WeaponDamageBreakdown damage)
        : resourcesCollected(std::move(resources))
        , enemiesKilled(enemies)
        , timeElapsed(seconds)
        , weaponDamageBreakdown(damage) {}

    /// Adds the other's stacks (per item), kills, time and damage totals to this one's.
    void Add(const RoundStatistics& other);

    model::ResourceBank resourcesCollected;
    std::uint32_t enemiesKilled = 0;
    float timeElapsed = 0.f; ///< Run-clock seconds; room transitions excluded.
    combat::WeaponDamageBreakdown weaponDamageBreakdown;
};

} // namespace game::flow
