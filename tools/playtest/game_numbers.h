// The game's own numbers that scripts read (`expect number run.inProgress == 1`):
// the run's state, the fight (enemies, pickups, damage), the kitchen's stations
// (the pot, the cook's arms, the shop), the save's counters and what the
// screens show.
#pragma once

#include <cstdint>
#include <vector>

#include <tools/playtest/session.h>

namespace playtest {

/// The numbers of the game scene that is loaded; those of a scene without a run (or a kitchen)
/// are left out. An endless hunger timer reads as 1e9.
std::vector<Number> GameNumbers(const Session& session);

/// Starts counting the shop's sales of this launch (`shop.sold`); once, when the game starts.
void CountSales();

/// The shop's sales of this launch, as `shop.sold` shows them.
std::uint64_t ShopSales();

} // namespace playtest
