// EnemySpawner: fills each room with enemies. When a room starts it places the
// room-entry burst (all in one frame), then sends a wave every
// level.waveSpawnInterval seconds while wave spawning is unlocked, and may add
// one enemy whenever any killable dies (level.chanceToSpawnEnemyOnEnemyDeath).
// It stops when the door opens or the boss is about to die, and forgets the
// room when the player enters the door or the run ends.
//
// Each spawn's kind comes from the room's valid entries by spawn credits, a
// weighted round-robin: every roll adds each entry's share of the total weight
// to its credit and takes 1 from the entry with the most (equal credits, within
// SpawnSelectionTieEpsilon, are broken uniformly at random), so the kinds
// follow their weights closely. Positions are consecutive points of a Halton
// sequence over the enemy manager's spawn rectangle, from a random start for
// each batch; a point too near the player is moved once to a uniform random
// point. No spawn passes _maxActiveEnemies, and wave and death spawns go
// through a one-slot throttle that keeps them _throttledSpawnInterval apart.
// All waits are on scaled game time.
//
// In the scene it comes after the EnemyManager: both follow the room
// transition, and the manager must clear the old room before the burst.
//
//   EnemySpawner: { _maxActiveEnemies: 120, _spawnInterval: 0.5, _haltonBases: [2, 3] }
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/semaphore.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/pool_handle.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/model/biomes/enemy_spawn_entry.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::model {
struct Level;
}

namespace game::combat {

class BasicEnemy;
class EnemyData;
class EnemyManager;
class IKillable;

class EnemySpawner final : public engine::Component {
public:
    /// Two credits closer than this count as equal.
    static constexpr float SpawnSelectionTieEpsilon = 0.0001f;

    /// A valid entry of the room with the pool of its enemy's template.
    struct SpawnCandidate {
        model::EnemySpawnEntry Entry;
        foundation::PoolHandle<BasicEnemy> Pool;

        SpawnCandidate(const model::EnemySpawnEntry& entry, const foundation::PoolHandle<BasicEnemy>& pool)
            : Entry(entry)
            , Pool(pool) {}
    };

    static void Describe(engine::Schema<EnemySpawner>& schema);

    // The room's lifecycle, driven by the run's events.
    void StartLevel();
    void StopRoomSpawning();
    void EndLevel();

    /// A run manager exists, its run is in progress and it is not leaving the dungeon.
    static bool CanSpawnInCurrentDungeonState();
    /// The level group of the effective stats.
    static const model::Level& Stats();
    /// The run's biome, or the kitchen's selection while there is no run manager.
    static std::int32_t CurrentRunBiomeIndex();
    /// The player's position in the plane; (0, 0) without a player.
    static engine::Vector2 GetPlayerPosition();
    /// Where the player stands once the room on screen starts: during a room change the next
    /// room's entrance, which the player is moved to by its own listener of the same event.
    static engine::Vector2 GetPlayerArrivalPosition();

    /// Room for more enemies under the cap; 0 without an enemy manager.
    std::int32_t GetAvailableRegularEnemySlots(const EnemyManager* enemyManager) const;
    bool HasAvailableRegularEnemySlot(const EnemyManager* enemyManager) const {
        return GetAvailableRegularEnemySlots(enemyManager) > 0;
    }

    /// The valid entries in their order, each with its template's pool (made on first use);
    /// an entry whose enemy is not enemy data is left out.
    static std::vector<SpawnCandidate> BuildSpawnCandidates(EnemyManager& enemyManager,
                                                            std::span<const model::EnemySpawnEntry> entries);

    /// The room-entry burst, all at once.
    void SpawnStartEnemies(EnemyManager* enemyManager);
    /// One enemy at the point (moved once when too near the player), or nullptr when the room
    /// takes no more or no kind can be rolled.
    BasicEnemy* SpawnEnemySingle(EnemyManager* enemyManager, engine::Vector2 spawnPoint,
                                 engine::Vector2 playerPosition);
    /// The next candidate by spawn credits; nullopt without candidates.
    std::optional<SpawnCandidate> RollEnemyToSpawn();

    /// Fills the points with one Halton batch over the spawn rectangle (from a random start).
    void GetHaltonPoints(const EnemyManager* enemyManager, std::span<engine::Vector2> points) const;
    void GetSpawnPoints(const EnemyManager* enemyManager, std::span<engine::Vector2> points) const {
        GetHaltonPoints(enemyManager, points);
    }
    /// One point: a Halton batch of one.
    engine::Vector2 GetSpawnPoint(const EnemyManager* enemyManager) const;
    /// Fills the points with uniform random points of the spawn rectangle.
    static void GetRandomPoints(const EnemyManager* enemyManager, std::span<engine::Vector2> points);

    /// The credit roll over the candidates' weights: the chosen index, or -1 when there are no
    /// candidates or their weights do not add up to more than 0. A single candidate is chosen
    /// without touching the credits; otherwise the credits are made as long as the candidates.
    static std::int32_t RollSpawnCredits(std::span<const SpawnCandidate> candidates,
                                         std::vector<float>& credits);
    /// The digits of n (at least 0) in the base (2 or more; smaller bases count as 2) mirrored
    /// behind the radix point: 1 gives 1/2 in base 2, 1/3 in base 3.
    static float RadicalInverse(std::int64_t n, std::int32_t base) noexcept;
    /// Consecutive Halton points from the start index, clamped into the rectangle.
    static void FillHaltonPoints(const engine::Rect& rect, engine::Vector2Int bases, std::int32_t startIndex,
                                 std::span<engine::Vector2> points) noexcept;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Task<> SpawnEnemiesContinuously(engine::CancellationToken token);
    engine::Task<> SpawnWaveSingle(engine::CancellationToken token);
    void SpawnEnemySingleOnEnemyDeath(IKillable& killable);
    engine::Task<> SpawnEnemySingleOnEnemyDeathAsync(engine::CancellationToken token);
    /// Admits one throttled spawn: false when cancelled or when the room may no longer spawn.
    engine::Task<bool> WaitForThrottledSpawnSlot(engine::CancellationToken token);
    /// The room still takes enemies on this token.
    bool MaySpawn(const engine::CancellationToken& token) const;
    void WarnAboutMissingSpawnEntries();

    std::int32_t _maxActiveEnemies = 120;
    float _spawnInterval = 0.5f;
    float _throttledSpawnInterval = 0.05f;
    float _spawnIntervalDecay = 0.7169f;
    engine::Vector2Int _haltonBases{2, 3};
    std::int32_t _haltonMaxIndex = 1024;
    float _playerAvoidance = 3.f;

    std::vector<SpawnCandidate> _spawnCandidates;
    std::vector<float> _spawnCandidateCredits;
    bool _warnedAboutMissingSpawnEntries = false;
    bool _roomSpawningEnabled = false;
    std::optional<foundation::ChildCancellationTokenSource> _cancellationTokenSource;
    engine::Semaphore _spawnThrottleSemaphore{1};
    float _nextThrottledSpawnTime = 0.f;
};

} // namespace game::combat
