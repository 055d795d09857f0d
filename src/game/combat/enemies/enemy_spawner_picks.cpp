// The spawner's picks: the candidates of a room, the credit roll and the points.
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/core/random.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_spawner.h>
#include <game/combat/enemies/rectangle_spawn_area.h>

namespace game::combat {

namespace {

/// The enemy manager's spawn rectangle; an empty one at the origin without a manager or area.
engine::Rect SpawnRectOf(const EnemyManager* enemyManager) {
    // With the empty rectangle, every Halton point comes out as the origin.
    const RectangleSpawnArea* area = enemyManager ? enemyManager->SpawnArea() : nullptr;
    return area ? RectangleExtensions::SpawnRect(*area) : engine::Rect{0.f, 0.f, 0.f, 0.f};
}

// std::clamp needs its low bound not to exceed its high one. Ordering the two ends keeps that true
// for a rectangle with negative width or height.
float ClampBetween(float value, float a, float b) {
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

} // namespace

std::vector<EnemySpawner::SpawnCandidate>
EnemySpawner::BuildSpawnCandidates(EnemyManager& enemyManager,
                                   std::span<const model::EnemySpawnEntry> entries) {
    std::vector<SpawnCandidate> candidates;
    for (const model::EnemySpawnEntry& entry : entries) {
        if (!entry.IsValid()) continue;
        // Content lets only enemies into a room; data without a template cannot be spawned.
        const auto* data = dynamic_cast<const EnemyData*>(entry.enemy.TryGet());
        // SpawnEnemySingle casts the entry's enemy to EnemyData without a check, so nothing else
        // may pass this line.
        if (!data || !data->EnemyPrefab()) continue;
        candidates.emplace_back(entry, enemyManager[data->EnemyPrefab()]);
    }
    return candidates;
}

std::optional<EnemySpawner::SpawnCandidate> EnemySpawner::RollEnemyToSpawn() {
    const std::int32_t index = RollSpawnCredits(_spawnCandidates, _spawnCandidateCredits);
    // A negative index covers both an empty list and weights that do not total more than 0.
    if (index < 0) return std::nullopt;
    return _spawnCandidates[static_cast<std::size_t>(index)];
}

// Each roll hands out shares that total 1 and takes 1 back, so the credits keep summing to about
// 0. Weights 3 and 1 give shares 0.75 and 0.25. The first roll picks entry 0, leaving -0.25 and
// 0.25; the second ties at 0.5 each. Whichever wins, four rolls give entry 0 three picks and entry
// 1 one, and both credits return to 0.
std::int32_t EnemySpawner::RollSpawnCredits(std::span<const SpawnCandidate> candidates,
                                            std::vector<float>& credits) {
    if (candidates.empty()) return -1;
    if (candidates.size() == 1) return 0;
    float sum = 0.f;
    for (const SpawnCandidate& candidate : candidates)
        sum += candidate.Entry.spawnWeight;
    // Written as a negated comparison so that a NaN total is refused too, before it is used as a
    // divisor.
    if (!(sum > 0.f)) return -1;
    if (credits.size() != candidates.size()) credits.assign(candidates.size(), 0.f);

    // Credits can be negative, so the search starts below any finite value instead of at 0.
    float best = -std::numeric_limits<float>::infinity();
    std::int32_t bestIndex = -1;
    std::int32_t ties = 0;
    for (std::size_t j = 0; j < candidates.size(); ++j) {
        credits[j] += candidates[j].Entry.spawnWeight / sum;
        if (credits[j] > best + SpawnSelectionTieEpsilon) {
            bestIndex = static_cast<std::int32_t>(j);
            best = credits[j];
            ties = 1;
        } else if (std::abs(credits[j] - best) <= SpawnSelectionTieEpsilon) {
            // Each of the equal credits met so far keeps an equal chance.
            ++ties;
            // With three equal credits the third replaces the current pick with chance 1/3, and
            // the first two keep 2/3 x 1/2 = 1/3 each.
            if (engine::Random::Range(0, ties) == 0) bestIndex = static_cast<std::int32_t>(j);
        }
    }
    // Still -1 if no comparison succeeded, as with NaN credits; it must not be used as an index.
    if (bestIndex < 0) return -1;
    credits[static_cast<std::size_t>(bestIndex)] -= 1.f;
    return bestIndex;
}

// Takes digits from the lowest up, dividing the factor by the base each time. For 6 in base 2 the
// digits 0, 1, 1 add 0, 0.25 and 0.125, giving 0.375. Zero or a negative n skips the loop and
// gives 0.
float EnemySpawner::RadicalInverse(std::int64_t n, std::int32_t base) noexcept {
    const std::int64_t radix = std::max(base, 2);
    float factor = 1.f;
    float sum = 0.f;
    for (std::int64_t rest = std::max<std::int64_t>(n, 0); rest > 0; rest /= radix) {
        factor /= static_cast<float>(radix);
        sum += factor * static_cast<float>(rest % radix);
    }
    return sum;
}

void EnemySpawner::FillHaltonPoints(const engine::Rect& rect, engine::Vector2Int bases,
                                    std::int32_t startIndex, std::span<engine::Vector2> points) noexcept {
    const float xMax = rect.x + rect.width;
    const float yMax = rect.y + rect.height;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Added in 64 bits, so a high start index plus the offset cannot overflow.
        const std::int64_t n = startIndex + static_cast<std::int64_t>(k);
        const float x = rect.x + rect.width * RadicalInverse(n, bases.x);
        const float y = rect.y + rect.height * RadicalInverse(n, bases.y);
        // For n = 3 with bases 2 and 3 the fractions are 0.75 and 1/9: a rectangle at (-8, -5)
        // sized 16 by 9 gives (4, -4). The clamp keeps float rounding from pushing a point past an
        // edge.
        points[k] = {ClampBetween(x, rect.x, xMax), ClampBetween(y, rect.y, yMax)};
    }
}

void EnemySpawner::GetHaltonPoints(const EnemyManager* enemyManager,
                                   std::span<engine::Vector2> points) const {
    // An empty range of start indices starts at 1.
    const std::int32_t start = _haltonMaxIndex > 1 ? engine::Random::Range(1, _haltonMaxIndex) : 1;
    // One random start serves the whole span, so points asked for together are neighbours in the
    // sequence, while separate calls may repeat points.
    FillHaltonPoints(SpawnRectOf(enemyManager), _haltonBases, start, points);
}

engine::Vector2 EnemySpawner::GetSpawnPoint(const EnemyManager* enemyManager) const {
    engine::Vector2 point{0.f, 0.f};
    GetHaltonPoints(enemyManager, std::span<engine::Vector2>(&point, 1));
    return point;
}

// Draws each coordinate independently, so unlike a Halton batch these points may cluster.
// SpawnEnemySingle uses it to replace a point too near the player.
void EnemySpawner::GetRandomPoints(const EnemyManager* enemyManager, std::span<engine::Vector2> points) {
    const engine::Rect rect = SpawnRectOf(enemyManager);
    for (engine::Vector2& point : points) {
        const float x = engine::Random::Range(rect.x, rect.x + rect.width);
        const float y = engine::Random::Range(rect.y, rect.y + rect.height);
        point = {x, y};
    }
}

} // namespace game::combat
