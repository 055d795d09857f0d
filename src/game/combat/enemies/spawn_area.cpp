/*
 * Draws one random point per spoke of a ring and hands the set out whole, as one random pick, or
 * repeated up to a requested count. All three queries go through the cache, which compares its
 * stored frame number with the current one and redraws when they differ. The spans handed out view
 * the cache's own vector, so use them before a query in a later frame refills it.
 */
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <foundation/math/approximately.h>
#include <game/combat/enemies/spawn_area.h>

namespace game::combat {

SpawnArea::Spoke SpawnArea::Ring::GetEdges(float rad) const noexcept {
    // Cosine and sine give a unit direction, so the radii stay true distances from the centre.
    return GetEdges(engine::Vector2(std::cos(rad), std::sin(rad)));
}

bool SpawnArea::Ring::Equals(const Ring& other) const noexcept {
    return foundation::Approximately(radiusInternal, other.radiusInternal) &&
           foundation::Approximately(radiusExternal, other.radiusExternal);
}

void SpawnArea::Ring::Describe(engine::Schema<Ring>& schema) {
    schema.Field("radiusInternal", &Ring::radiusInternal);
    schema.Field("radiusExternal", &Ring::radiusExternal);
}

SpawnArea::Spoke SpawnArea::SpawnAreaConfig::operator[](std::int32_t index) const noexcept {
    // The casts keep the division from truncating: with Count 8, index 2 gives 2 / 8 x 2 pi = pi /
    // 2, the spoke along +y.
    const float angle =
        static_cast<float>(index) / static_cast<float>(Count) * 2.f * std::numbers::pi_v<float>;
    return spawnRing.GetEdges(angle);
}

void SpawnArea::SpawnAreaConfig::Describe(engine::Schema<SpawnAreaConfig>& schema) {
    schema.Field("spawnRing", &SpawnAreaConfig::spawnRing);
    schema.Field("Count", &SpawnAreaConfig::Count).AtLeast(4).AtMost(64);
}

SpawnArea::ValidSpawnPositionsCache::ValidSpawnPositionsCache(std::int32_t capacity) {
    // A negative capacity would turn into a huge size in the cast, so only positive ones reserve.
    if (capacity > 0) _positions.reserve(static_cast<std::size_t>(capacity));
}

bool SpawnArea::ValidSpawnPositionsCache::UpdatedNeeded() const noexcept {
    return _lastUpdatedFrame != engine::Time::FrameCount();
}

void SpawnArea::ValidSpawnPositionsCache::ClearAndReset() {
    _positions.clear();
    // Stamped even if no points follow, so an empty result is not drawn again in the same frame.
    _lastUpdatedFrame = engine::Time::FrameCount();
}

void SpawnArea::ValidSpawnPositionsCache::CacheValidSpawnPoints(const SpawnAreaConfig& config,
                                                                engine::Vector2 center) {
    for (const auto& [inner, outer] : config) {
        const float t = engine::Random::Value();
        // With inner at distance 3, outer at 6 and t = 0.5, the point lies 4.5 from the centre.
        _positions.push_back(center + inner + (outer - inner) * t);
    }
}

bool SpawnArea::ValidSpawnPositionsCache::TryGetUpdatedValidSpawnPositions(
    std::span<const engine::Vector2>& positions, const SpawnAreaConfig& config, engine::Vector2 center) {
    if (UpdatedNeeded()) {
        ClearAndReset();
        CacheValidSpawnPoints(config, center);
    }
    positions = _positions;
    return !_positions.empty();
}

void SpawnArea::Describe(engine::Schema<SpawnArea>& schema) {
    schema.Field("_spawnArea", &SpawnArea::_spawnArea);
}

void SpawnArea::OnCreate() {
    _validSpawnPositionsCache = ValidSpawnPositionsCache(_spawnArea.Count);
}

bool SpawnArea::TryGetUpdatedValidSpawnPositions(std::span<const engine::Vector2>& positions) {
    return _validSpawnPositionsCache.TryGetUpdatedValidSpawnPositions(positions, _spawnArea,
                                                                      engine::Vector2(0.f));
}

bool SpawnArea::TryGetRandomSpawnPoint(engine::Vector2& point) {
    std::span<const engine::Vector2> positions;
    if (!TryGetUpdatedValidSpawnPositions(positions)) {
        engine::Log::Warning("No suitable spawn position found within distance.", LogName());
        point = engine::Vector2(0.f);
        return false;
    }
    // The index relies on Range leaving out its upper bound: 8 points need 0 to 7.
    point = positions[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(positions.size())))];
    return true;
}

std::vector<engine::Vector2> SpawnArea::GetUniformSpawnPoints(std::uint32_t count) {
    std::vector<engine::Vector2> points;
    std::span<const engine::Vector2> positions;
    if (!TryGetUpdatedValidSpawnPositions(positions)) return points;
    points.reserve(count);
    // With 3 points and a count of 5 the indices run 0, 1, 2, 0, 1. The modulo cannot divide by
    // zero, because an empty set has returned above.
    for (std::uint32_t i = 0; i < count; ++i)
        points.push_back(positions[i % positions.size()]);
    return points;
}

} // namespace game::combat
