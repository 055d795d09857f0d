// RunManager: the scene-wide owner of one run. It starts a run in the biome
// chosen in the kitchen, moves the screen into that biome's dungeon, keeps the
// run's state (room, hunger timer, kill score, kills, what was collected),
// opens the way on or brings the boss when a room's kill score is reached,
// carries the player between rooms, ends the run for any of its four causes,
// builds the end-of-run summary and moves back to the kitchen. Its moments are
// static events that almost every gameplay and interface component follows.
//
// Run states, as the flags show them: idle (none set) -> in a room
// (RoundInProgress) -> changing rooms (IsTransitioningRoom too) or the boss
// dying (its sequence flag) -> ending (IsExitingDungeon, RoundInProgress off)
// -> idle again once the move back to the kitchen begins. Every asynchronous
// step tests its flags again after each wait.
//
// Other components write only remainingTime.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/flow/round_statistics.h>
#include <game/model/biomes/biome_config.h>
#include <game/model/inventory/resource_bank.h>

namespace engine {
class FeedbackPlayer;
class Light;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::model {
class ContentDefinition;
struct LevelConfig;
class Resource;
} // namespace game::model

namespace game::combat {
class BasicEnemy;
class IKillable;
class PlayerManager;
} // namespace game::combat

namespace game::dungeon {
class ResourceDrop;
}

namespace game::effects {
class CutscenePlayer;
}

namespace game::ui {
class ResourceBankViewer;
}

namespace game::flow {

class RunManager final : public engine::SceneSingleton<RunManager> {
public:
    /// The seen-tutorial mark of the outro.
    static constexpr const char* OUTRO_CUTSCENE = "Ending";

    static void Describe(engine::Schema<RunManager>& schema);

    // The run's moments; listeners run in the order they subscribed.
    /// After the player character is spawned.
    inline static engine::StaticEvent<> OnRunStarted;
    /// A room begins: right after OnRunStarted, and at the end of each room transition.
    inline static engine::StaticEvent<> OnLevelStarted;
    /// The score just gained; 0 when a room begins.
    inline static engine::StaticEvent<std::uint32_t> OnKillScoreUpdated;
    /// The requirement of a room that is not the last is reached.
    inline static engine::StaticEvent<> OnDoorOpened;
    /// An accepted entry into the open door, before the transition starts.
    inline static engine::StaticEvent<> OnPlayerEnteredDoor;
    /// While the fade covers the screen between two rooms; the room resets itself.
    inline static engine::StaticEvent<> DuringLevelTransition;
    /// As soon as a run ends, before the end-of-run screen.
    inline static engine::StaticEvent<> OnRunEnded;
    inline static engine::StaticEvent<> BossAboutToDie;
    inline static engine::StaticEvent<> BossDeath;
    /// After each collected resource was counted; the run's tally.
    inline static engine::StaticEvent<const model::ResourceBank&> OnGainResource;

    float bossDeathRoomClearDelay = 0.6f;
    float bossDeathIngredientCollectionStartDelay = 0.12f;
    float bossDeathIngredientCollectionInitialDelay = 0.12f;
    float bossDeathIngredientCollectionMinimumDelay = 0.015f;
    float bossDeathIngredientCollectionDelayMultiplier = 0.82f;

    /// The hunger timer in seconds; may be positive infinity. Others add to it.
    float remainingTime = 0.f;

    int CurrentLevelIndex() const noexcept { return _currentLevelIndex; }
    int GetCurrentLevelIndexBaseOf1() const noexcept { return _currentLevelIndex + 1; }
    int SelectedBiomeIndexAtRunStart() const noexcept { return _selectedBiomeIndexAtRunStart; }
    const flow::RoundStatistics& RoundStatistics() const noexcept { return _roundStatistics; }
    /// The full hunger time of the run (stat level.levelTimer).
    std::int32_t baseTimerSeconds() const noexcept { return _baseTimerSeconds; }
    std::uint32_t currentKillScore() const noexcept { return _currentKillScore; }
    bool wasFinalBossKilled() const noexcept { return _wasFinalBossKilled; }
    bool RoundInProgress() const noexcept { return _roundInProgress; }
    bool IsExitingDungeon() const noexcept { return _isExitingDungeon; }
    bool IsTransitioningRoom() const noexcept { return _isTransitioningRoom; }

    /// Rooms of the run's biome, or of the kitchen's selection before the first run.
    static int LevelsInCurrentBiome();
    /// The run's copy of its biome, or the kitchen's selection before the first run.
    const model::BiomeConfig& CurrentRunBiome() const;
    const model::LevelConfig& CurrentLevelConfig() const;
    const model::BiomeConfig& SelectedBiomeAtRunStart() const noexcept { return _selectedBiomeAtRunStart; }
    /// The room's kill score requirement after the player's bonus; at least 1.
    std::int32_t killScoreRequirementAfterPlayerBonus() const;
    /// Cancelled when a room ends, when the run ends and when the next run starts.
    engine::CancellationToken LevelOverCancellationToken() const;
    const model::ResourceBank& ResourcesCollectedInRound() const noexcept {
        return _resourcesCollectedInRound;
    }
    /// The tally itself: the boss's biome-unlock reward is booked into it without the bank.
    model::ResourceBank& ResourcesCollectedInRound() noexcept { return _resourcesCollectedInRound; }

    /// Starts a run; returns at its first wait. Refused while a run is in progress, a room
    /// changes, or an ended run has not yet been left.
    void InitRound();
    /// Credits one collected resource to the bank and the run's tally.
    void AddResource(const model::Resource& resource, std::uint64_t amount);
    /// Starts the move back to the kitchen; ignored unless an ended run is being left and its
    /// end-of-run screen has been shown.
    void ReturnToKitchen();
    /// Ends the run without completing the boss sequence (the pause menu's end control).
    void EndRunExternal();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Tests stand in for the enemies and the exit door, which report kills and entries.
    friend struct RunManagerProbe;

    /// Every death of a killable; only enemies count.
    void OnEnemyDeath(combat::IKillable& killable);
    /// A kill worth `killScore` of the enemy with this data (none: counted without statistics).
    void CountKill(const model::ContentDefinition* enemyData, std::uint32_t killScore);
    /// The last room's requirement is met: the biome's boss comes where the door would be.
    void SpawnBoss();
    void OnBossAboutToDie();
    void OnBossDeath(combat::IKillable& boss);
    void DetachFromBoss();
    engine::Task<> EndRunAfterBossDeathDelay();
    /// Gathers the ingredients and gems still lying in the room, one at a time in random order.
    engine::Task<> CollectBossDeathIngredients(engine::CancellationToken token);
    /// A free ingredient or gem drop of the room, chosen at random; `othersRemained` tells
    /// whether it was not the last one.
    bool TryGetRandomIngredientDrop(engine::Ref<dungeon::ResourceDrop>& drop, bool& othersRemained);
    engine::Task<> CollectBossDeathIngredient(engine::Ref<dungeon::ResourceDrop> drop,
                                              engine::CancellationToken token);
    void OnPlayerDeath();
    void OnPlayerEnterDoor();
    void TurnOnTheLights();
    void OnStatsChanged();

    engine::Task<> InitRoundRoutine();
    engine::Task<> MoveToDungeonInternal(engine::CancellationToken token);
    engine::Task<engine::Ref<engine::SceneObject>>
    TryInstantiateDungeonAsync(engine::CancellationToken token);
    engine::Task<> MoveToNextLevelInternal(engine::CancellationToken token);
    engine::Task<> MoveToKitchenInternal(engine::CancellationToken token);
    engine::Task<> EndRun(bool completedBossSequence);
    engine::Task<> PlayOutroCutscene(engine::CancellationToken token);
    /// Awaits the fader's fade; nothing without a fader.
    engine::Task<> Fade(float from, float to, float duration, engine::CancellationToken token);
    void ApplyRunGlobalLightState();
    /// Points the head-up display's bank row (authored, else the scene's view named
    /// "HUD Resource Bank") at the run's tally.
    void BindHudResourceBank();
    void SetActiveAll(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);
    /// A room transition may go on: the run is still in it.
    bool MayContinueTransition() const noexcept {
        return _roundInProgress && !_isExitingDungeon && _isTransitioningRoom;
    }

    engine::Ref<combat::BasicEnemy> _bossSpawned;
    engine::Ref<engine::SceneObject> _dungeonInstance;
    int _spawnedBiomeIndex = -1;
    std::vector<engine::Ref<engine::SceneObject>> _dungeonObjects;
    std::vector<engine::Ref<engine::SceneObject>> _kitchenObjects;
    engine::Ref<engine::FeedbackPlayer> _endLevelFeedback;
    engine::TemplateRef<effects::CutscenePlayer> _outroCutscene;
    engine::TemplateRef<combat::PlayerManager> _playerTemplate;
    engine::Ref<engine::SceneObject> _deathScreen;
    /// The end-of-run screen's row of the run's resources.
    engine::Ref<ui::ResourceBankViewer> _deathScreenResourceBank;
    engine::Ref<ui::ResourceBankViewer> _hudResourceBank;
    engine::Ref<engine::SceneObject> _dungeon;
    engine::Ref<engine::Light> _globalLight;

    int _currentLevelIndex = 0;
    model::BiomeConfig _selectedBiomeAtRunStart;
    int _selectedBiomeIndexAtRunStart = 0;
    flow::RoundStatistics _roundStatistics;
    model::ResourceBank _resourcesCollectedInRound;
    std::int32_t _baseTimerSeconds = 0;
    std::uint32_t _enemiesKilled = 0;
    std::uint32_t _currentKillScore = 0;
    bool _levelProgressBarFilled = false;
    bool _bossDeathEndSequenceInProgress = false;
    bool _endRunRequested = false;
    bool _wasFinalBossKilled = false;
    bool _roundInProgress = false;
    bool _isExitingDungeon = false;
    bool _isTransitioningRoom = false;
    /// The ended run's summary and screen are up: from now on the return to the kitchen is accepted.
    bool _endOfRunScreenShown = false;
    /// Counts run starts, so that a start's late steps know whether their run is still the current one.
    std::uint64_t _runSerial = 0;
    std::optional<engine::CancellationTokenSource> _levelOverCancellationTokenSource;
    // Reused by every boss-death collection.
    std::vector<engine::Ref<dungeon::ResourceDrop>> _bossDropCandidates;
    std::vector<engine::Task<>> _bossDropPickups;
};

} // namespace game::flow
