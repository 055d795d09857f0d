// The run manager's kills and its boss: every enemy's death adds to the room's
// kill score; the last room's requirement brings the biome's boss where the
// door would stand; the boss's death waits, gathers what still lies in the room
// one drop after another, faster and faster, and then ends the run.
#include <algorithm>

#include <engine/core/log.h>
#include <engine/core/random.h>
#include <engine/tasks/waits.h>
#include <engine/tasks/when_all.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/player_pickup_manager.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/run_manager.h>

namespace game::flow {

namespace {

/// Gold, task currency and boss currency are left lying when the boss dies.
bool ShouldCollectOnBossDeath(const model::Resource& resource) {
    // A list of what to take, so a resource type added later stays lying unless it is named here.
    return resource.Type() == model::ResourceType::Ingredient ||
           resource.Type() == model::ResourceType::SecondaryCurrency;
}

} // namespace

// The static death event also reports killables that are not enemies, and the cast filters those
// out. An enemy without data still counts as a kill, worth 0 score.
void RunManager::OnEnemyDeath(combat::IKillable& killable) {
    const auto* enemy = dynamic_cast<const combat::BasicEnemy*>(&killable.AsComponent());
    if (!enemy) return;
    const combat::EnemyData* data = enemy->Data();
    CountKill(data, data ? data->killScoreValue : 0u);
}

// CountKill marks the room's goal as reached before calling this, so it runs once for that goal.
// The early return is not tried again: the run then goes on without a boss until something else
// ends it.
void RunManager::SpawnBoss() {
    const auto* boss = dynamic_cast<const combat::EnemyData*>(_selectedBiomeAtRunStart.endBoss.TryGet());
    combat::EnemyManager* enemies = combat::EnemyManager::Instance();
    if (!boss || !enemies) {
        engine::Log::Warning(boss ? "The boss room has no enemy manager to bring the boss."
                                  : "The run's biome names no end boss.",
                             *this);
        return;
    }
    // Where the door would stand; the last room's door is hidden, never gone.
    engine::Vector2 position(0.f);
    // The position is reset on failure, so the boss appears at the origin whatever the call left
    // in it.
    if (!dungeon::ExitDoorManager::TryGetActiveDoorPosition(position)) position = engine::Vector2(0.f);
    combat::BasicEnemy& spawned = combat::EnemyManagerExtensions::SpawnEnemy(
        *enemies, position, *boss, _selectedBiomeAtRunStart.endBossHealth);
    // Stored before subscribing, because the handlers and DetachFromBoss find the boss through
    // this reference.
    _bossSpawned = spawned;
    spawned.AboutToDie().Add(this, &RunManager::OnBossAboutToDie);
    spawned.OnDeath().Add(this, &RunManager::OnBossDeath);
}

// Does nothing when the boss is already gone, and removing the AboutToDie handler again after
// OnBossAboutToDie is expected.
void RunManager::DetachFromBoss() {
    if (combat::BasicEnemy* boss = _bossSpawned.TryGet()) {
        boss->AboutToDie().Remove(this, &RunManager::OnBossAboutToDie);
        boss->OnDeath().Remove(this, &RunManager::OnBossDeath);
    }
}

void RunManager::OnBossAboutToDie() {
    if (combat::BasicEnemy* boss = _bossSpawned.TryGet())
        boss->AboutToDie().Remove(this, &RunManager::OnBossAboutToDie);
    _wasFinalBossKilled = true;
    // From here on the hunger timer stands still and no other end is accepted.
    _bossDeathEndSequenceInProgress = true;
    BossAboutToDie.Raise();
}

void RunManager::OnBossDeath(combat::IKillable& /*boss*/) {
    DetachFromBoss();
    // Set here as well, so a death that was not announced through AboutToDie still stops the timer
    // during the sequence.
    _bossDeathEndSequenceInProgress = true;
    BossDeath.Raise();
    EndRunAfterBossDeathDelay().Forget();
}

// Cancellation is swallowed at both waits, so an interrupted gathering does not keep control from
// reaching EndRun. With the default delays, the first drop is taken 0.6 + 0.12 = 0.72 s after the
// death.
engine::Task<> RunManager::EndRunAfterBossDeathDelay() {
    const engine::CancellationToken token = DestructionToken();
    const float delay = std::max(0.f, bossDeathRoomClearDelay);
    if (delay > 0.f) co_await engine::Delay(delay, token).SuppressCancellationThrow();
    co_await CollectBossDeathIngredients(token).SuppressCancellationThrow();
    EndRun(true).Forget();
}

// Starts pickups at shrinking intervals and lets them overlap, then waits for them together. With
// the defaults the pauses are 0.12, 0.098, 0.081 s and so on, held at 0.015 s from the twelfth.
// The values are clamped again here because the fields are public and can be changed after
// loading.
engine::Task<> RunManager::CollectBossDeathIngredients(engine::CancellationToken token) {
    if (bossDeathIngredientCollectionStartDelay > 0.f)
        co_await engine::Delay(bossDeathIngredientCollectionStartDelay, token);
    float delay = std::max(0.f, bossDeathIngredientCollectionInitialDelay);
    const float minimumDelay = std::max(0.f, bossDeathIngredientCollectionMinimumDelay);
    const float multiplier = std::clamp(bossDeathIngredientCollectionDelayMultiplier, 0.f, 1.f);
    _bossDropCandidates.clear();
    _bossDropPickups.clear();

    engine::Ref<dungeon::ResourceDrop> drop;
    bool othersRemained = false;
    // Each turn scans the room afresh, since the player may grab a drop, or a new one may fall,
    // during the pause.
    while (!token.IsCancellationRequested() && TryGetRandomIngredientDrop(drop, othersRemained)) {
        // The task is kept rather than awaited here; awaiting it would make each pickup finish
        // before the next could start.
        _bossDropPickups.push_back(CollectBossDeathIngredient(drop, token));
        // The last drop needs no pause after it, so the wait for the running pickups begins at
        // once.
        if (!othersRemained) break;
        if (delay > 0.f) co_await engine::Delay(delay, token);
        delay = std::max(minimumDelay, delay * multiplier);
    }
    if (!_bossDropPickups.empty()) co_await engine::WhenAll(_bossDropPickups, token);
    _bossDropPickups.clear();
}

bool RunManager::TryGetRandomIngredientDrop(engine::Ref<dungeon::ResourceDrop>& drop, bool& othersRemained) {
    _bossDropCandidates.clear();
    drop = {};
    othersRemained = false;
    const dungeon::PickupsManager* pickups = dungeon::PickupsManager::Instance();
    if (!pickups) return false;
    for (const engine::Ref<dungeon::IPickupAbleWorld>& registered : pickups->Values()) {
        auto* candidate = dynamic_cast<dungeon::ResourceDrop*>(registered.TryGet());
        // Grabbed drops are passed over, so one already on its way to the player is not chosen a
        // second time.
        if (!candidate || !candidate->Object().ActiveSelf() || candidate->Grabbed()) continue;
        const model::Resource* resource = candidate->Resource();
        if (!resource || !ShouldCollectOnBossDeath(*resource)) continue;
        _bossDropCandidates.emplace_back(*candidate);
    }
    if (_bossDropCandidates.empty()) return false;
    const auto count = static_cast<std::int32_t>(_bossDropCandidates.size());
    // The upper bound must be exclusive: 3 candidates give an index from 0 to 2.
    drop = _bossDropCandidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
    othersRemained = count > 1;
    return true;
}

engine::Task<> RunManager::CollectBossDeathIngredient(engine::Ref<dungeon::ResourceDrop> drop,
                                                      engine::CancellationToken token) {
    dungeon::ResourceDrop* target = drop.TryGet();
    // Tested again on the reference, because a drop that has since vanished or been grabbed must
    // not be credited twice.
    if (!target || !target->Object().ActiveSelf() || target->Grabbed()) co_return;
    combat::PlayerManager* player = combat::PlayerManager::Instance();
    dungeon::PlayerPickupManager* collector =
        player ? player->Object().GetComponentInChildren<dungeon::PlayerPickupManager>() : nullptr;
    // With a collector on the player, the task lasts as long as its pan, which is what WhenAll
    // waits for. Without one the drop is picked up on the spot, marked as grabbed first so that
    // other scans skip it.
    if (collector) {
        co_await collector->PickupWorldWithPanAsync(engine::Ref<dungeon::IPickupAbleWorld>(*target), token);
    } else {
        target->SetGrabbed(true);
        target->Pickup();
    }
}

} // namespace game::flow
