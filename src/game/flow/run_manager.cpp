/*
 * Starts a run, drains its hunger timer and turns kills and pickups into progress and tallies,
 * largely in answer to static events subscribed in OnCreate. InitRound resets the per-run state,
 * copies the chosen biome, sets the move to the dungeon going and waits for the dungeon to become
 * active before it creates the player. From then on OnUpdate lowers remainingTime, while CountKill
 * raises the score until it opens the door or calls the boss. The progress flags decide which of
 * these steps may act, so they must be set and cleared in step with the run.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/render/light.h>
#include <engine/scene/scene.h>
#include <engine/tasks/waits.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/game_manager.h>
#include <game/flow/music/background_music_controller.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/resource_bank_viewer.h>

namespace game::flow {

void RunManager::Describe(engine::Schema<RunManager>& schema) {
    schema.Field("_dungeonObjects", &RunManager::_dungeonObjects);
    schema.Field("_kitchenObjects", &RunManager::_kitchenObjects);
    schema.Field("_endLevelFeedback", &RunManager::_endLevelFeedback);
    schema.Field("_outroCutscene", &RunManager::_outroCutscene);
    schema.Field("_playerTemplate", &RunManager::_playerTemplate).Required();
    schema.Field("_deathScreen", &RunManager::_deathScreen);
    schema.Field("_deathScreenResourceBank", &RunManager::_deathScreenResourceBank);
    schema.Field("_hudResourceBank", &RunManager::_hudResourceBank);
    // InitRoundRoutine waits for this object to become active, so without it the wait would not be
    // met and no player would appear.
    schema.Field("_dungeon", &RunManager::_dungeon).Required();
    schema.Field("_globalLight", &RunManager::_globalLight);
    schema.Field("bossDeathRoomClearDelay", &RunManager::bossDeathRoomClearDelay).AtLeast(0.f);
    schema
        .Field("bossDeathIngredientCollectionStartDelay",
               &RunManager::bossDeathIngredientCollectionStartDelay)
        .AtLeast(0.f);
    schema
        .Field("bossDeathIngredientCollectionInitialDelay",
               &RunManager::bossDeathIngredientCollectionInitialDelay)
        .AtLeast(0.f);
    schema
        .Field("bossDeathIngredientCollectionMinimumDelay",
               &RunManager::bossDeathIngredientCollectionMinimumDelay)
        .AtLeast(0.f);
    schema
        .Field("bossDeathIngredientCollectionDelayMultiplier",
               &RunManager::bossDeathIngredientCollectionDelayMultiplier)
        .AtLeast(0.f)
        .AtMost(1.f);
    schema.Operation("InitRound", &RunManager::InitRound);
    schema.Operation("ReturnToKitchen", &RunManager::ReturnToKitchen);
    schema.Operation("EndRunExternal", &RunManager::EndRunExternal);
}

// Static, so it must also answer when the scene has no run manager. A biome copy with no levels
// counts as not yet taken, and 0 is returned when the kitchen has no selection either.
int RunManager::LevelsInCurrentBiome() {
    const RunManager* run = Instance();
    if (run && run->_selectedBiomeAtRunStart.Count() > 0) return run->_selectedBiomeAtRunStart.Count();
    const GameManager* game = GameManager::Instance();
    return game && game->BiomeSelection() ? game->CurrentBiome().Count() : 0;
}

// The fallback needs a live game manager, unlike LevelsInCurrentBiome, which tests for one. A
// reference to the run's copy shows different contents once the next run overwrites it.
const model::BiomeConfig& RunManager::CurrentRunBiome() const {
    if (_selectedBiomeAtRunStart.Count() > 0) return _selectedBiomeAtRunStart;
    return GameManager::Get().CurrentBiome();
}

const model::LevelConfig& RunManager::CurrentLevelConfig() const {
    return CurrentRunBiome()[_currentLevelIndex];
}

// Worked out afresh at each call, so a stat change in mid-room moves the goal at once. A
// requirement of 10 with a multiplier of 1.5 gives 6.67, rounded up to 7; multipliers below 1 are
// raised to 1 and so never make a room harder.
std::int32_t RunManager::killScoreRequirementAfterPlayerBonus() const {
    const float requirement = static_cast<float>(CurrentLevelConfig().killScoreRequirement);
    float multiplier = 1.f;
    if (const PlayerStatsManager* stats = PlayerStatsManager::Instance())
        multiplier = stats->Stats().level.levelScoreProgressMultiplier;
    // Written so that not-a-number counts as no bonus.
    if (!(multiplier >= 1.f)) multiplier = 1.f;
    const std::int32_t result = engine::SaturatingToInt(std::ceil(requirement / multiplier));
    return result < 1 ? 1 : result;
}

// Before the first run there is no source, and an already cancelled token makes room-bound work
// stop at once instead of waiting for a room that does not exist.
engine::CancellationToken RunManager::LevelOverCancellationToken() const {
    if (!_levelOverCancellationTokenSource) return engine::CancellationToken::Cancelled();
    return _levelOverCancellationTokenSource->Token();
}

void RunManager::OnCreate() {
    combat::IKillable::OnDeathStatic.Add(this, &RunManager::OnEnemyDeath);
    combat::PlayerHealthManager::OnPlayerDeath.Add(this, &RunManager::OnPlayerDeath);
    dungeon::ExitDoorManager::OnPlayerEnterDoor.Add(this, &RunManager::OnPlayerEnterDoor);
    GameManager::OnGameplayScreenClosed.Add(this, &RunManager::TurnOnTheLights);
    PlayerStatsManager::OnStatsChanged.Add(this, &RunManager::OnStatsChanged);
}

// Undoes OnCreate pair by pair. The events are static and outlive this object, so a subscription
// left behind would call into a destroyed manager; a new Add in OnCreate needs its Remove here.
void RunManager::OnDestroy() {
    combat::IKillable::OnDeathStatic.Remove(this, &RunManager::OnEnemyDeath);
    combat::PlayerHealthManager::OnPlayerDeath.Remove(this, &RunManager::OnPlayerDeath);
    dungeon::ExitDoorManager::OnPlayerEnterDoor.Remove(this, &RunManager::OnPlayerEnterDoor);
    GameManager::OnGameplayScreenClosed.Remove(this, &RunManager::TurnOnTheLights);
    PlayerStatsManager::OnStatsChanged.Remove(this, &RunManager::OnStatsChanged);
    // Cancelling comes before disposing, so that work still holding the room's token is told to
    // stop.
    foundation::TryCancel(_levelOverCancellationTokenSource);
    if (_levelOverCancellationTokenSource) _levelOverCancellationTokenSource->Dispose();
}

void RunManager::InitRound() {
    InitRoundRoutine().Forget();
}

engine::Task<> RunManager::InitRoundRoutine() {
    // This routine has no wait between this test and the setting of _roundInProgress, so a second
    // call made while the first waits for the dungeon is refused, without a log entry.
    if (_roundInProgress || _isExitingDungeon || _isTransitioningRoom) co_return;
    GameManager* game = GameManager::Instance();
    if (!game || !game->BiomeSelection()) {
        engine::Log::Error("A run needs a game manager with a biome selection.", *this);
        co_return;
    }

    // Tokens handed out for the previous room are cancelled first; the new source then gives this
    // run a token that is not cancelled yet.
    foundation::TryCancel(_levelOverCancellationTokenSource);
    _levelOverCancellationTokenSource.emplace();
    if (_deathScreen) _deathScreen->SetActive(false);

    const PlayerStatsManager* stats = PlayerStatsManager::Instance();
    if (!stats) engine::Log::Warning("A run started without a stat manager: its hunger timer is 0.", *this);
    const std::int32_t levelTimer = stats ? stats->Stats().level.levelTimer : 0;
    _currentLevelIndex = 0;
    _enemiesKilled = 0;
    _currentKillScore = 0;
    _bossSpawned = {};
    _baseTimerSeconds = levelTimer;
    remainingTime = static_cast<float>(levelTimer);
    _levelProgressBarFilled = false;
    _bossDeathEndSequenceInProgress = false;
    _endRunRequested = false;
    _wasFinalBossKilled = false;
    _isExitingDungeon = false;
    _isTransitioningRoom = false;
    _endOfRunScreenShown = false;

    // From here on the run reads its biome from this copy, whatever the kitchen selects.
    _selectedBiomeIndexAtRunStart = game->BiomeSelection()->SelectedBiome();
    _selectedBiomeAtRunStart = game->CurrentBiome();
    _resourcesCollectedInRound.Clear();
    BindHudResourceBank();

    if (BackgroundMusicController* music = BackgroundMusicController::Instance()) {
        music->PrepareCombatMusicForRunStart();
        music->SwitchToCombatMusic();
    }
    // Started but not awaited: this routine follows the move only by watching _dungeon become
    // active below.
    MoveToDungeonInternal(DestructionToken()).Forget();
    RunTime::Restart();
    _roundInProgress = true;
    // The flag alone cannot identify a run. If run 3 ends during the move and run 4 begins,
    // _roundInProgress is true again when run 3's routine wakes, and only 3 != 4 keeps it from
    // creating a second player.
    const std::uint64_t run = ++_runSerial;
    // Counted before the wait, so a run that ends during the move is still an attempt.
    if (model::SaveDataHandler* save = model::SaveDataHandler::Instance())
        model::SaveDataExtensions::IncreaseAmountOfAttempts(save->data);

    // The destruction token ties the wait to this object's life, since the condition reads its
    // fields.
    co_await engine::WaitUntil([this] { return _dungeon && _dungeon->ActiveInHierarchy(); },
                               DestructionToken());
    // A run that ended while the screen moved to the dungeon gets no player and no start.
    if (run != _runSerial || !_roundInProgress) co_return;

    ApplyRunGlobalLightState();
    engine::Instantiate(_playerTemplate, engine::Placement::InWorld(engine::Vector3(0.f, -3.f, 0.f),
                                                                    engine::Quaternion(1.f, 0.f, 0.f, 0.f),
                                                                    &_dungeon->Transform()));
    OnRunStarted.Raise();
    OnLevelStarted.Raise();
}

void RunManager::OnUpdate() {
    // Any of these states freezes the timer, so hunger cannot end a run that is changing rooms,
    // already ending or playing out the boss's death.
    if (!_roundInProgress || _isExitingDungeon || _isTransitioningRoom || _endRunRequested ||
        _bossDeathEndSequenceInProgress)
        return;
    // A drain multiplier of 1.5 turns a step of 0.02 s into 0.03 s of hunger. An infinite timer
    // stays infinite under this subtraction, and exactly 0 does not yet end the run.
    remainingTime -= RunTime::DeltaTime() * _selectedBiomeAtRunStart.hungerDrainMultiplier;
    if (remainingTime < 0.f) EndRun(false).Forget();
}

// With 40 s left, a new timer of 90 leaves 40 and one of 30 cuts it to 30. An infinite timer is
// left alone, but _baseTimerSeconds still takes the new full value.
void RunManager::OnStatsChanged() {
    const PlayerStatsManager* stats = PlayerStatsManager::Instance();
    if (!_roundInProgress || !stats) return;
    const std::int32_t levelTimer = stats->Stats().level.levelTimer;
    _baseTimerSeconds = levelTimer;
    // A larger timer never adds time to a running one; a smaller one cuts it.
    if (!std::isinf(remainingTime)) remainingTime = std::min(remainingTime, static_cast<float>(levelTimer));
}

// The order matters: totals are updated first, then listeners hear of the gain, and only then is
// the room's goal tested. A kill without enemy data still counts and scores but is not registered
// in the statistics.
void RunManager::CountKill(const model::ContentDefinition* enemyData, std::uint32_t killScore) {
    ++_enemiesKilled;
    GameManager* game = GameManager::Instance();
    if (enemyData && game && model::SaveDataHandler::Instance())
        game->GameplayStatistics().RegisterEnemyKilled(enemyData);
    // Held at the maximum, because a wrapped score would fall back below the requirement.
    _currentKillScore = killScore > std::numeric_limits<std::uint32_t>::max() - _currentKillScore
                            ? std::numeric_limits<std::uint32_t>::max()
                            : _currentKillScore + killScore;
    OnKillScoreUpdated.Raise(killScore);

    // Kills after the run ended still count, but open nothing.
    if (!_roundInProgress || _levelProgressBarFilled) return;
    // Compared in 64 bits, so that a score above 2147483647 does not turn negative.
    if (static_cast<std::int64_t>(_currentKillScore) < killScoreRequirementAfterPlayerBonus()) return;
    // Set before the boss or the door is brought in, so a further kill set off by that step cannot
    // trigger it twice. In a biome of 3 rooms, indices 0 and 1 open a door and index 2 calls the
    // boss.
    _levelProgressBarFilled = true;
    // The last room has no door: reaching its requirement brings the boss.
    if (_currentLevelIndex == LevelsInCurrentBiome() - 1) {
        SpawnBoss();
        return;
    }
    OnDoorOpened.Raise();
}

// The lasting inventory and the run's tally are credited separately: without a save handler the
// inventory is skipped, but the tally grows and the event is still raised.
void RunManager::AddResource(const model::Resource& resource, std::uint64_t amount) {
    if (model::SaveDataHandler::Instance()) model::PlayerInventory::TryAddAndReveal(resource, amount);
    const model::ItemUnion item(resource);
    const std::uint64_t before = _resourcesCollectedInRound[item];
    const std::uint64_t after = amount > std::numeric_limits<std::uint64_t>::max() - before
                                    ? std::numeric_limits<std::uint64_t>::max()
                                    : before + amount;
    // Set takes the new total, not the gain: 5 held and 3 gained stores 8.
    _resourcesCollectedInRound.Set(item, after);
    OnGainResource.Raise(_resourcesCollectedInRound);
}

void RunManager::BindHudResourceBank() {
    static constexpr std::string_view HUD_RESOURCE_BANK = "HUD Resource Bank";
    // The search runs only while the reference is empty or its object is gone. Inactive views are
    // included, since the display may be hidden when a run starts.
    if (!_hudResourceBank.TryGet()) {
        std::vector<ui::ResourceBankViewer*> views;
        if (engine::Scene* scene = Object().OwningScene())
            scene->FindComponents<ui::ResourceBankViewer>(views, engine::Include::Inactive);
        for (ui::ResourceBankViewer* view : views) {
            if (view->Object().Name() == HUD_RESOURCE_BANK) {
                _hudResourceBank = view;
                break;
            }
        }
    }
    // The view is pointed at the member itself, so it relies on this manager outliving the
    // display.
    if (ui::ResourceBankViewer* view = _hudResourceBank.TryGet())
        view->SetView(model::UnsafeResourceBankRef(_resourcesCollectedInRound));
}

// Sets the light either way, so a normal biome gets back a light that a dark one had switched off.
void RunManager::ApplyRunGlobalLightState() {
    if (engine::Light* light = _globalLight.TryGet())
        light->Object().SetActive(!_selectedBiomeAtRunStart.turnOffTheLights);
}

// Leaves the light as it is while the dungeon instance is active; otherwise closing a gameplay
// screen would light up a dark biome.
void RunManager::TurnOnTheLights() {
    if (_dungeonInstance && _dungeonInstance->ActiveInHierarchy()) return;
    if (engine::Light* light = _globalLight.TryGet()) light->Object().SetActive(true);
}

// Unset references and objects already destroyed are skipped, so a list may hold stale entries.
void RunManager::SetActiveAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objects) {
        if (engine::SceneObject* target = object.TryGet()) target->SetActive(active);
    }
}

} // namespace game::flow
