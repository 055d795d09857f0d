/*
 * Keeps the set of living enemies, clears the dungeon and offers the helpers that spawn and pick
 * enemies. Spawning takes an object from its template's pool and then resets it. Clearing runs
 * when the gameplay screen closes and during level transitions, and covers both the set and the
 * enemies that have already left it.
 */
#include <algorithm>
#include <vector>

#include <engine/content/schema.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>

namespace game::combat {

void EnemyManager::Describe(engine::Schema<EnemyManager>& schema) {
    schema.Field("SpawnArea", &EnemyManager::_spawnArea);
    schema.Operation("ReleaseAllEnemies", &EnemyManager::ReleaseAllEnemies);
}

bool EnemyManager::AddEnemy(BasicEnemy& enemy) {
    return _activeEnemies.TryAdd(engine::Ref<BasicEnemy>(enemy));
}

bool EnemyManager::RemoveEnemy(BasicEnemy& enemy) {
    return _activeEnemies.Remove(engine::Ref<BasicEnemy>(enemy));
}

void EnemyManager::ReleaseAllEnemies() {
    // Backwards: each release moves the last member into the place it frees.
    for (std::int32_t slot = _activeEnemies.Count() - 1; slot >= 0; --slot) {
        // A release can shrink the set by more than one member, so the slot may now lie past the
        // end.
        if (slot >= _activeEnemies.Count()) continue;
        // Held as a copy, because the release or removal below changes the set while the member is
        // still in use.
        const engine::Ref<BasicEnemy> member = _activeEnemies[slot];
        if (BasicEnemy* enemy = member.TryGet())
            enemy->ReleaseForDungeonCleanup();
        else
            _activeEnemies.Remove(member);
    }
    // The dying (out of the set, their deaths still pending) and the soft-pooled, whose objects
    // stay active in the pool.
    std::vector<BasicEnemy*> below;
    // Inactive objects are included in the search so that enemies under a switched-off parent are
    // found too. The ActiveSelf test then skips those resting deactivated in the pool.
    Object().GetComponentsInChildren(below, engine::Include::Inactive);
    for (BasicEnemy* enemy : below) {
        if (enemy->Object().ActiveSelf() && !enemy->Object().IsDestroyRequested())
            enemy->ReleaseForDungeonCleanup();
    }
}

void EnemyManager::OnCreate() {
    // A surplus manager leaves before it sets up pools or subscribes. Its _isInstance stays false,
    // so its OnDestroy leaves the first manager's state alone.
    if (Instance()) {
        engine::Destroy(*this);
        return;
    }
    s_instance = engine::Ref<EnemyManager>(*this);
    _isInstance = true;
    MultiPool::OnCreate();
    flow::GameManager::OnGameplayScreenClosed.Add(this, &EnemyManager::ReleaseAllEnemies);
    flow::RunManager::DuringLevelTransition.Add(this, &EnemyManager::ReleaseAllEnemies);
}

void EnemyManager::OnDestroy() {
    if (!_isInstance) return;
    flow::GameManager::OnGameplayScreenClosed.Remove(this, &EnemyManager::ReleaseAllEnemies);
    flow::RunManager::DuringLevelTransition.Remove(this, &EnemyManager::ReleaseAllEnemies);
    if (Instance() == this) s_instance = engine::Ref<EnemyManager>();
}

namespace EnemyManagerExtensions {

// The reset must follow Get: it starts the new life, replacing the data and health left from the
// previous one.
BasicEnemy& SpawnEnemy(const foundation::PoolHandle<BasicEnemy>& pool, engine::Vector2 spawnPosition,
                       const EnemyData& enemyData, float hpOverride) {
    BasicEnemy& enemy = pool.Get(spawnPosition);
    enemy.ResetProperties(&enemyData, hpOverride);
    return enemy;
}

BasicEnemy& SpawnEnemy(EnemyManager& enemyManager, engine::Vector2 spawnPosition, const EnemyData& enemyData,
                       float hpOverride) {
    return SpawnEnemy(enemyManager[enemyData.EnemyPrefab()], spawnPosition, enemyData, hpOverride);
}

// Health decides first and distance only breaks ties: with 40 health at 3 units, 40 at 2 and 50 at
// 5, a limit of 6 picks the 50, and a limit of 4 picks the 40 at 2.
BasicEnemy* TryGetHighestHealthEnemyInRange(EnemyManager* enemyManager, engine::Vector2 origin,
                                            float distanceLimit) {
    if (!enemyManager) return nullptr;
    const float limitSquared = distanceLimit * distanceLimit;
    BasicEnemy* best = nullptr;
    float bestHealth = 0.f;
    float bestDistanceSquared = 0.f;
    for (const engine::Ref<BasicEnemy>& member : enemyManager->ActiveEnemies()) {
        BasicEnemy* enemy = member.TryGet();
        // Members can be stale, awaiting destruction or disabled, so presence in the set alone is
        // not enough.
        if (!enemy || enemy->Object().IsDestroyRequested() || !enemy->IsActiveAndEnabled()) continue;
        const engine::Vector3 position = enemy->Transform().Position();
        const engine::Vector2 offset = engine::Vector2(position.x, position.y) - origin;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y;
        // Written as a negation so that a NaN distance is rejected as well.
        if (!(distanceSquared <= limitSquared)) continue;
        const float health = enemy->CurrentHP();
        if (!best || health > bestHealth || (health == bestHealth && distanceSquared < bestDistanceSquared)) {
            best = enemy;
            bestHealth = health;
            bestDistanceSquared = distanceSquared;
        }
    }
    return best;
}

} // namespace EnemyManagerExtensions

} // namespace game::combat
