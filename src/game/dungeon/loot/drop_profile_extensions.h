// Rolls of one drop profile on their own: whether it drops, and how much.
#pragma once

#include <cstdint>

#include <foundation/random/seeded_random.h>
#include <game/model/items/drop_profile.h>

namespace game::dungeon::DropProfileExtensions {

/// The profile's chance rolled once.
bool RollDrop(const model::DropProfile& profile);
/// A whole amount from `amount.min` up to but excluding `amount.max`; `min` when they are equal.
std::int32_t GetRandomSpawnAmount(const model::DropProfile& profile);
/// The same drawn from the caller's xorshift generator: min + floor(v * (max - min) / 2^32) with v
/// its state before it advances one step.
std::int32_t GetRandomSpawnAmount(const model::DropProfile& profile, foundation::SeededRandom& random);

} // namespace game::dungeon::DropProfileExtensions
