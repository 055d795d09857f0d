// The random picks of room decoration. They come from a stream of their own, so
// that how a room is dressed never shifts the draws of the fight (spawns, loot,
// hazards) that the game's generator serves: the same seed still plays the same
// game whatever the rooms show. The stream grows from the game's seed and starts
// over with every world (and whenever the game is seeded anew), so a seed replays
// the same rooms and another seed dresses them otherwise.
#pragma once

#include <cstdint>

namespace game::dungeon::DecorationRandom {

/// An integer from `min` up to and including `max` (min <= max).
std::int32_t RangeInclusive(std::int32_t min, std::int32_t max);

} // namespace game::dungeon::DecorationRandom
