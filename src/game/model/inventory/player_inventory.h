// PlayerInventory: the resource bank of the enabled save handler's record, and
// the one way resources are credited to it (dungeon pickups through the run,
// sales, task rewards).
//
// A load or a progress reset replaces the record's bank in place: references to
// it stay valid and its listeners are gone, so views subscribe again.
#pragma once

#include <cstdint>

#include <game/model/inventory/resource_bank.h>
#include <game/model/statistics/gameplay_statistics.h>

namespace game::model::PlayerInventory {

/// The bank; raises engine::InvalidOperationError while no save handler is enabled.
ResourceBank& Instance();

/// Adds the resource to the bank (one change event; false, with nothing changed,
/// for an amount of 0) and, when that succeeded, counts it in the statistics,
/// which makes the resource revealed.
bool TryAddAndReveal(ResourceBank& bank, GameplayStatistics& statistics, const Resource& resource,
                     std::uint64_t amount);
/// The same on the enabled save handler's bank and statistics.
bool TryAddAndReveal(const Resource& resource, std::uint64_t amount);

} // namespace game::model::PlayerInventory
