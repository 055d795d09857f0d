/*
 * Picks a random start index and leaves the point maths to the enemy spawner's Halton fill.
 */
#include <engine/core/random.h>
#include <game/combat/enemies/enemy_spawner.h>
#include <game/combat/enemies/rectangle_spawn_area.h>
#include <game/dungeon/loot/halton_spawn_points.h>

namespace game::dungeon::HaltonSpawnPoints {

void Fill(const engine::Rect& rect, engine::Vector2Int bases, std::int32_t maxIndex,
          std::span<engine::Vector2> points) {
    // Index 0 of a Halton sequence is 0 in every base, so starts begin at 1; a `maxIndex` of 1024
    // draws 1 to 1023.
    const std::int32_t start = maxIndex > 1 ? engine::Random::Range(1, maxIndex) : 1;
    combat::EnemySpawner::FillHaltonPoints(rect, bases, start, points);
}

engine::Rect SpawnRectOf(const combat::RectangleSpawnArea* area) noexcept {
    return area ? combat::RectangleExtensions::SpawnRect(*area) : engine::Rect{0.f, 0.f, 0.f, 0.f};
}

} // namespace game::dungeon::HaltonSpawnPoints
