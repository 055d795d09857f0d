// EnemyManager: the scene's pool of enemies (one pool per enemy template) and
// the set of enemies that are alive, from their spawn reset until their death
// begins. It clears the dungeon of enemies on every room transition and on the
// return to the kitchen; in the scene it must come before the EnemySpawner,
// whose room-entry burst follows the same transition.
//
// The first manager created is the Instance; later ones destroy themselves.
// EnemyManagerExtensions::SpawnEnemy is the one way enemies come into a room.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <foundation/containers/set_span.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/rectangle_spawn_area.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class EnemyManager final : public foundation::MultiPool<BasicEnemy> {
public:
    static constexpr std::int32_t INITIAL_CAPACITY = 128;

    static void Describe(engine::Schema<EnemyManager>& schema);

    /// The scene's enemy manager, or nullptr.
    static EnemyManager* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The rectangle enemies are spawned in; nullptr when none is authored.
    RectangleSpawnArea* SpawnArea() const noexcept { return _spawnArea.TryGet(); }
    /// The alive enemies in the set's dense order (a removal moves the last into its place).
    std::span<const engine::Ref<BasicEnemy>> ActiveEnemies() const noexcept {
        return _activeEnemies.AsSpan();
    }

    /// False when already present.
    bool AddEnemy(BasicEnemy& enemy);
    /// False when absent.
    bool RemoveEnemy(BasicEnemy& enemy);
    /// Returns every enemy of the dungeon to its pool: the alive, the dying (their deaths are
    /// cancelled) and the soft-pooled.
    void ReleaseAllEnemies();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    inline static engine::Static<engine::Ref<EnemyManager>> s_instance;

    engine::Ref<RectangleSpawnArea> _spawnArea;
    foundation::SetSpan<engine::Ref<BasicEnemy>> _activeEnemies{INITIAL_CAPACITY};
    bool _isInstance = false;
};

namespace EnemyManagerExtensions {

/// An enemy of the handle's pool at (x, y, 0), reset with this data and health.
BasicEnemy& SpawnEnemy(const foundation::PoolHandle<BasicEnemy>& pool, engine::Vector2 spawnPosition,
                       const EnemyData& enemyData, float hpOverride);
/// The same from the pool of the data's template (made on first use).
BasicEnemy& SpawnEnemy(EnemyManager& enemyManager, engine::Vector2 spawnPosition, const EnemyData& enemyData,
                       float hpOverride);
/// The alive enemy of the highest health within the distance of the origin (by its position),
/// the strictly nearer on equal health; nullptr when none, or without a manager.
BasicEnemy* TryGetHighestHealthEnemyInRange(EnemyManager* enemyManager, engine::Vector2 origin,
                                            float distanceLimit);

} // namespace EnemyManagerExtensions

} // namespace game::combat
