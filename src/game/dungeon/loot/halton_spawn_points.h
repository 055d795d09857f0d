// Where the room's bags and chests appear: consecutive points of the Halton
// sequence over a spawn rectangle, from a start index drawn at random for each
// batch, so that the points of one batch spread evenly and no two batches
// repeat. The same rule places the enemies.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/math_types.h>

namespace game::combat {
class RectangleSpawnArea;
}

namespace game::dungeon::HaltonSpawnPoints {

/// One batch over the rectangle: the start index is drawn from [1, maxIndex) (1 when that range
/// is empty), and the points, one index apart, are clamped into the rectangle.
void Fill(const engine::Rect& rect, engine::Vector2Int bases, std::int32_t maxIndex,
          std::span<engine::Vector2> points);

/// The area's rectangle around the world origin; an empty one at the origin without an area.
engine::Rect SpawnRectOf(const combat::RectangleSpawnArea* area) noexcept;

} // namespace game::dungeon::HaltonSpawnPoints
