// The spawner's rooms, waves, throttle and single spawns.
#include <cmath>

#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <foundation/containers/pooled_array_handle.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_spawner.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>

namespace game::combat {

void EnemySpawner::Describe(engine::Schema<EnemySpawner>& schema) {
    schema.Field("_maxActiveEnemies", &EnemySpawner::_maxActiveEnemies).AtLeast(0);
    schema.Field("_spawnInterval", &EnemySpawner::_spawnInterval);
    schema.Field("_throttledSpawnInterval", &EnemySpawner::_throttledSpawnInterval).AtLeast(0.f);
    // A decay between 0 and 1 means the pause between a wave's spawns can shrink or hold, but not
    // grow.
    schema.Field("_spawnIntervalDecay", &EnemySpawner::_spawnIntervalDecay).AtLeast(0.f).AtMost(1.f);
    // A base below 2 has no digits to mirror (1 never ends, 0 divides by zero).
    schema.Field("_haltonBases", &EnemySpawner::_haltonBases).AtLeast(2);
    schema.Field("_haltonMaxIndex", &EnemySpawner::_haltonMaxIndex).AtLeast(1).AtMost(2048);
    schema.Field("_playerAvoidance", &EnemySpawner::_playerAvoidance);
    schema.Operation("StartLevel", &EnemySpawner::StartLevel);
    schema.Operation("StopRoomSpawning", &EnemySpawner::StopRoomSpawning);
    schema.Operation("EndLevel", &EnemySpawner::EndLevel);
}

// Both the run's start and each level transition lead to StartLevel, so the first room and later
// rooms share one path. Stopping and ending are separate: an opened door halts spawning, while
// entering it also drops the room's candidates.
void EnemySpawner::OnCreate() {
    flow::RunManager::OnRunStarted.Add(this, &EnemySpawner::StartLevel);
    flow::RunManager::DuringLevelTransition.Add(this, &EnemySpawner::StartLevel);
    flow::RunManager::OnDoorOpened.Add(this, &EnemySpawner::StopRoomSpawning);
    flow::RunManager::BossAboutToDie.Add(this, &EnemySpawner::StopRoomSpawning);
    flow::RunManager::OnPlayerEnteredDoor.Add(this, &EnemySpawner::EndLevel);
    flow::RunManager::OnRunEnded.Add(this, &EnemySpawner::EndLevel);
    IKillable::OnDeathStatic.Add(this, &EnemySpawner::SpawnEnemySingleOnEnemyDeath);
}

// The events are static and can outlive this component, so each Add in OnCreate needs its matching
// Remove here. A subscription added there must be added here too.
void EnemySpawner::OnDestroy() {
    flow::RunManager::OnRunStarted.Remove(this, &EnemySpawner::StartLevel);
    flow::RunManager::DuringLevelTransition.Remove(this, &EnemySpawner::StartLevel);
    flow::RunManager::OnDoorOpened.Remove(this, &EnemySpawner::StopRoomSpawning);
    flow::RunManager::BossAboutToDie.Remove(this, &EnemySpawner::StopRoomSpawning);
    flow::RunManager::OnPlayerEnteredDoor.Remove(this, &EnemySpawner::EndLevel);
    flow::RunManager::OnRunEnded.Remove(this, &EnemySpawner::EndLevel);
    IKillable::OnDeathStatic.Remove(this, &EnemySpawner::SpawnEnemySingleOnEnemyDeath);
    foundation::TryCancel(_cancellationTokenSource);
}

// True also guarantees that RunManager::Instance() is non-null, which StartLevel uses when it
// dereferences the instance.
bool EnemySpawner::CanSpawnInCurrentDungeonState() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run && run->RoundInProgress() && !run->IsExitingDungeon();
}

const model::Level& EnemySpawner::Stats() {
    // Static, so the returned reference stays valid after the call. Without a stats manager
    // callers read a default-constructed level.
    static const model::Level NONE{};
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? stats->Stats().level : NONE;
}

std::int32_t EnemySpawner::CurrentRunBiomeIndex() {
    if (const flow::RunManager* run = flow::RunManager::Instance())
        return run->SelectedBiomeIndexAtRunStart();
    const flow::GameManager* game = flow::GameManager::Instance();
    const flow::BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    return selection ? selection->SelectedBiome() : 0;
}

engine::Vector2 EnemySpawner::GetPlayerPosition() {
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) return {0.f, 0.f};
    const engine::Vector3 position = player->Transform().Position();
    return {position.x, position.y};
}

engine::Vector2 EnemySpawner::GetPlayerArrivalPosition() {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run || !run->IsTransitioningRoom() || !PlayerManager::Instance()) return GetPlayerPosition();
    return {PlayerManager::NEXT_ROOM_ENTRANCE.x, PlayerManager::NEXT_ROOM_ENTRANCE.y};
}

std::int32_t EnemySpawner::GetAvailableRegularEnemySlots(const EnemyManager* enemyManager) const {
    if (!enemyManager) return 0;
    // Widened to 64 bits so the subtraction cannot wrap. With a cap of 120, 118 active enemies
    // leave 2 slots, and 125 leave 0 rather than -5.
    const auto active = static_cast<std::int64_t>(enemyManager->ActiveEnemies().size());
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, _maxActiveEnemies - active));
}

// Joins three separate stops: the task's own token, the room's flag and the run's state. The tasks
// ask again after their waits, because any of these can change while they are suspended.
bool EnemySpawner::MaySpawn(const engine::CancellationToken& token) const {
    return !token.IsCancellationRequested() && _roomSpawningEnabled && CanSpawnInCurrentDungeonState();
}

void EnemySpawner::WarnAboutMissingSpawnEntries() {
    const flow::RunManager* run = flow::RunManager::Instance();
    // The index counts from 0 and the message from 1, so index 4 is reported as level 5; 0 means
    // there is no run manager.
    const int room = run ? run->CurrentLevelIndex() + 1 : 0;
    engine::Log::Warning("Enemy wave on level " + std::to_string(room) + " has no valid enemy spawn entries.",
                         *this);
    _warnedAboutMissingSpawnEntries = true;
}

void EnemySpawner::StartLevel() {
    if (!CanSpawnInCurrentDungeonState()) return;
    // Must be set before the burst, since SpawnEnemySingle refuses every spawn while it is false.
    _roomSpawningEnabled = true;
    EnemyManager* enemies = EnemyManager::Instance();
    const flow::RunManager& run = *flow::RunManager::Instance();
    _spawnCandidates = enemies ? BuildSpawnCandidates(*enemies, run.CurrentLevelConfig().Enemies())
                               : std::vector<SpawnCandidate>();
    // Credits run parallel to the candidates by index. Starting them at 0 keeps one room's
    // leftover balance from favouring a kind in the next.
    _spawnCandidateCredits.assign(_spawnCandidates.size(), 0.f);
    _warnedAboutMissingSpawnEntries = false;
    if (_spawnCandidates.empty()) WarnAboutMissingSpawnEntries();

    SpawnStartEnemies(enemies);

    // Ends the wave loop of an earlier start, so that calling StartLevel twice does not leave two
    // loops sending waves.
    foundation::TryCancel(_cancellationTokenSource);
    SpawnEnemiesContinuously(foundation::GetCancellationTokenSource(*this, _cancellationTokenSource))
        .Forget();
}

// Both steps are needed: the token ends the wave tasks, while the flag also holds back death
// spawns, which run on the destruction token instead. Enemies already in the room are left alone.
void EnemySpawner::StopRoomSpawning() {
    _roomSpawningEnabled = false;
    foundation::TryCancel(_cancellationTokenSource);
}

void EnemySpawner::EndLevel() {
    StopRoomSpawning();
    _spawnCandidates.clear();
    _spawnCandidateCredits.clear();
    _warnedAboutMissingSpawnEntries = false;
}

void EnemySpawner::SpawnStartEnemies(EnemyManager* enemyManager) {
    const std::int32_t count = std::min(Stats().GetRoomEntryEnemiesForBiome(CurrentRunBiomeIndex()),
                                        GetAvailableRegularEnemySlots(enemyManager));
    // Also covers a null manager, for which the slot count is 0.
    if (count <= 0) return;
    // On a room change the cook still stands at the door it left by: the burst keeps clear of
    // where the cook is about to arrive instead.
    const engine::Vector2 player = GetPlayerArrivalPosition();
    // One batch for the whole burst: consecutive Halton points spread out over the rectangle,
    // which separate random starts would not ensure.
    foundation::PooledArrayHandle<engine::Vector2> points(count);
    GetHaltonPoints(enemyManager, points.AsSpan());
    for (const engine::Vector2 point : points)
        SpawnEnemySingle(enemyManager, point, player);
}

engine::Task<> EnemySpawner::SpawnEnemiesContinuously(engine::CancellationToken token) {
    while (MaySpawn(token)) {
        if (Stats().enemyWaveSpawningUnlocked <= 0) {
            // While waves are locked the loop looks again every frame, so an unlock in the middle
            // of a room takes effect without a new StartLevel.
            if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
            continue;
        }
        // The delay comes before the wave, so the first wave arrives one full interval after the
        // loop finds waves unlocked. The interval is read again for each wave and follows stat
        // changes.
        if (co_await engine::Delay(Stats().waveSpawnInterval, token).SuppressCancellationThrow()) co_return;
        if (!MaySpawn(token)) co_return;
        // Not awaited, so a long wave does not hold up the next one. Waves may overlap; the shared
        // throttle still spaces their spawns.
        SpawnWaveSingle(token).Forget();
    }
}

// Spreads one wave over time with shrinking pauses: at the default values they run 0.5, about
// 0.358, then about 0.257 seconds. The size is fixed at the start from the free slots, but other
// spawns can use those slots meanwhile, so SpawnEnemySingle checks the cap again.
engine::Task<> EnemySpawner::SpawnWaveSingle(engine::CancellationToken token) {
    float pause = _spawnInterval;
    // The wave size is unsigned in the stats; one too large for an int is as good as the cap.
    const std::uint32_t wave = Stats().GetEnemiesPerWaveForBiome(CurrentRunBiomeIndex());
    const std::int32_t toSpawn = static_cast<std::int32_t>(
        std::min<std::int64_t>(wave, GetAvailableRegularEnemySlots(EnemyManager::Instance())));
    if (toSpawn <= 0) co_return;
    foundation::PooledArrayHandle<engine::Vector2> points(toSpawn);
    GetHaltonPoints(EnemyManager::Instance(), points.AsSpan());
    for (std::int32_t i = 0; i < toSpawn && MaySpawn(token); ++i) {
        if (!co_await WaitForThrottledSpawnSlot(token)) co_return;
        // The player's position is read at the moment of each spawn, as the player may have moved
        // since the points were chosen.
        SpawnEnemySingle(EnemyManager::Instance(), points[i], GetPlayerPosition());
        if (co_await engine::Delay(pause, token).SuppressCancellationThrow()) co_return;
        if (!MaySpawn(token)) co_return;
        pause *= _spawnIntervalDecay;
    }
}

// Waiters queue on the semaphore, and the one holding the slot sleeps out the remaining interval.
// With an interval of 0.05, a spawn admitted at 10.00 sets the next time to 10.05, so a caller
// arriving at 10.02 waits 0.03.
engine::Task<bool> EnemySpawner::WaitForThrottledSpawnSlot(engine::CancellationToken token) {
    std::optional<engine::SemaphoreSlot> slot =
        co_await _spawnThrottleSemaphore.Wait(token).SuppressCancellationThrow();
    if (!slot) co_return false;
    // The slot goes back on every way out, the cancelled wait's included.
    const float remaining = _nextThrottledSpawnTime - engine::Time::GameTime();
    if (remaining > 0.f) {
        if (co_await engine::Delay(remaining, token).SuppressCancellationThrow()) co_return false;
    }
    // Checked before the time is moved on, so a refused caller does not delay the next one.
    if (!MaySpawn(token)) co_return false;
    _nextThrottledSpawnTime = engine::Time::GameTime() + std::max(0.f, _throttledSpawnInterval);
    co_return true;
}

BasicEnemy* EnemySpawner::SpawnEnemySingle(EnemyManager* enemyManager, engine::Vector2 spawnPoint,
                                           engine::Vector2 playerPosition) {
    // Refusals come before the roll, so a spawn that cannot happen costs no kind its credit.
    if (!_roomSpawningEnabled || !CanSpawnInCurrentDungeonState() ||
        GetAvailableRegularEnemySlots(enemyManager) <= 0)
        return nullptr;
    const engine::Vector2 offset = spawnPoint - playerPosition;
    // Squared lengths avoid a square root. At the default avoidance of 3 the limit is 9: an offset
    // of (2, 2) gives 8 and is moved, while (3, 0) gives 9 and stays.
    if (offset.x * offset.x + offset.y * offset.y < _playerAvoidance * _playerAvoidance)
        GetRandomPoints(enemyManager, std::span<engine::Vector2>(&spawnPoint, 1));
    if (const std::optional<SpawnCandidate> candidate = RollEnemyToSpawn()) {
        // The cast relies on BuildSpawnCandidates, which admits only entries whose enemy passed a
        // dynamic_cast to EnemyData.
        const auto& data = static_cast<const EnemyData&>(*candidate->Entry.enemy);
        return &EnemyManagerExtensions::SpawnEnemy(candidate->Pool, spawnPoint, data,
                                                   static_cast<float>(candidate->Entry.health));
    }
    // Logged at most once per room, because StartLevel and EndLevel clear the flag.
    if (!_warnedAboutMissingSpawnEntries) WarnAboutMissingSpawnEntries();
    return nullptr;
}

void EnemySpawner::SpawnEnemySingleOnEnemyDeath(IKillable&) {
    SpawnEnemySingleOnEnemyDeathAsync(DestructionToken()).Forget();
}

// Tests the room before rolling, then again through the throttle and SpawnEnemySingle, since the
// last slot may be taken during the wait.
engine::Task<> EnemySpawner::SpawnEnemySingleOnEnemyDeathAsync(engine::CancellationToken token) {
    if (!_roomSpawningEnabled || !CanSpawnInCurrentDungeonState() ||
        GetAvailableRegularEnemySlots(EnemyManager::Instance()) <= 0)
        co_return;
    // At most one enemy per death: a chance of 1 or more always spawns it.
    const float chance = std::max(0.f, Stats().chanceToSpawnEnemyOnEnemyDeath);
    // Splits the chance into a whole and a fractional part. 0.25 gives whole 0 and spawns on about
    // a quarter of deaths; 1.3 gives whole 1 and spawns exactly one try, whatever the random
    // value.
    const float whole = std::floor(chance);
    const bool extra = engine::Random::Value() < chance - whole;
    if (!(whole > 0.f || extra)) co_return;
    const engine::Vector2 point = GetSpawnPoint(EnemyManager::Instance());
    if (!co_await WaitForThrottledSpawnSlot(token)) co_return;
    SpawnEnemySingle(EnemyManager::Instance(), point, GetPlayerPosition());
}

} // namespace game::combat
