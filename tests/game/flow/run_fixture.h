// A running world with the game scene's flow made from the test content of
// fixtures/run: the game and run managers, a kitchen with its biome choice, a
// dungeon group, three biomes, a save in a fresh data folder and the fader.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/screen_transition.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>

namespace game::flow {

/// Stands in for the enemies, the exit door and the boss.
struct RunManagerProbe {
    /// A kill worth `score`; with data, the kill is recorded in the gameplay statistics too.
    static void Kill(RunManager& run, std::uint32_t score, const model::ContentDefinition* enemy = nullptr) {
        run.CountKill(enemy, score);
    }
    static void EnterDoor(RunManager& run) { run.OnPlayerEnterDoor(); }
    /// A run as its listeners see it, without the move into the dungeon.
    static void SetRoundInProgress(RunManager& run, bool inProgress) { run._roundInProgress = inProgress; }
    /// The run has ended and the end-of-run screen has not yet led home.
    static void SetExitingDungeon(RunManager& run, bool exiting) { run._isExitingDungeon = exiting; }
    /// The room's kill requirement is met: further kills count but open nothing.
    static void FillLevelProgress(RunManager& run) { run._levelProgressBarFilled = true; }
    /// The run's final boss died (the boss itself comes with the enemies).
    static void KillFinalBoss(RunManager& run) { run._wasFinalBossKilled = true; }
};

} // namespace game::flow

namespace run_testing {

/// What the run's events said, in order.
inline std::vector<std::string> heard;

class RunTest : public testing_support::WorldTest {
protected:
    RunTest() {
        heard.clear();
        library = &game_testing::LoadGameContent(world, "tests/game/flow/fixtures/run");
        save = library->FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
    }

    /// Makes the scene's flow from the template; a later launch when attempts were made.
    void MakeGame(const char* name = "game") {
        root = &engine::Instantiate(*library->FindTemplate(name));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<game::flow::RunManager>();
    }

    /// Starts a run and lets the fade and the dungeon come (a little over half a second).
    void StartRun() {
        game->StartRound();
        Frames(40);
    }

    /// Ends the run and waits for the end-of-run screen.
    void EndRun() {
        run->EndRunExternal();
        Frames(70);
    }

    /// Changes a stat of the effective stats as a run buff would, raising the change.
    static void SetLevelTimer(std::int32_t seconds) {
        game::flow::PlayerStatsManager& stats = *game::flow::PlayerStatsManager::Instance();
        stats.ApplyRuntimeDelta(game::model::StatType("level.levelTimer"),
                                seconds - stats.Stats().level.levelTimer);
    }
    static void SetScoreMultiplier(float multiplier) {
        game::flow::PlayerStatsManager& stats = *game::flow::PlayerStatsManager::Instance();
        stats.ApplyRuntimeDelta(game::model::StatType("level.levelScoreProgressMultiplier"),
                                multiplier - stats.Stats().level.levelScoreProgressMultiplier);
    }

    static void Listen() {
        using game::flow::RunManager;
        RunManager::OnRunStarted.Add(+[] { heard.emplace_back("started"); });
        RunManager::OnLevelStarted.Add(+[] { heard.emplace_back("level"); });
        RunManager::OnKillScoreUpdated.Add(
            +[](std::uint32_t score) { heard.push_back("score " + std::to_string(score)); });
        RunManager::OnDoorOpened.Add(+[] { heard.emplace_back("door"); });
        RunManager::OnPlayerEnteredDoor.Add(+[] { heard.emplace_back("entered"); });
        RunManager::DuringLevelTransition.Add(+[] { heard.emplace_back("transition"); });
        RunManager::OnRunEnded.Add(+[] { heard.emplace_back("ended"); });
        game::flow::GameManager::OnGameplayScreenClosed.Add(+[] { heard.emplace_back("closed"); });
    }

    engine::SceneObject& Child(const char* path) const { return *root->FindChild(path); }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
    game::model::SaveDataHandler* save = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    game::flow::RunManager* run = nullptr;
};

} // namespace run_testing
