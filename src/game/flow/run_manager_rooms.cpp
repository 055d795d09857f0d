// The run manager's moves on screen: from the kitchen into the run's dungeon,
// and from one room to the next through the exit door.
#include <engine/content/instantiate.h>
#include <engine/core/log.h>
#include <engine/feedback/feedback_player.h>
#include <engine/tasks/waits.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/screen_transition.h>

namespace game::flow {

namespace {

constexpr float DUNGEON_FADE_SECONDS = 0.5f;
constexpr float ROOM_FADE_SECONDS = 0.3f;

} // namespace

engine::Task<> RunManager::Fade(float from, float to, float duration, engine::CancellationToken token) {
    if (ScreenTransition* fader = ScreenTransition::Instance())
        co_await fader->Fade(from, to, duration, token);
}

engine::Task<> RunManager::MoveToDungeonInternal(engine::CancellationToken token) {
    ScreenTransition::SetInput(false);
    co_await Fade(0.f, 1.f, DUNGEON_FADE_SECONDS, token);
    co_await TryInstantiateDungeonAsync(token);
    SetActiveAll(_kitchenObjects, false);
    ApplyRunGlobalLightState();
    SetActiveAll(_dungeonObjects, true);
    ScreenTransition::SetInput(true);
    co_await Fade(1.f, 0.f, DUNGEON_FADE_SECONDS, token);
    if (engine::FeedbackPlayer* feedback = _endLevelFeedback.TryGet()) feedback->Play();
}

engine::Task<engine::Ref<engine::SceneObject>>
RunManager::TryInstantiateDungeonAsync(engine::CancellationToken token) {
    // The run's own copy decides, not the kitchen's selection of this moment.
    const int index = _selectedBiomeIndexAtRunStart;
    if (index == _spawnedBiomeIndex && _dungeonInstance) co_return _dungeonInstance;

    engine::Destroy(_dungeonInstance);
    _dungeonInstance = {};
    _spawnedBiomeIndex = index;
    // The instance comes a frame later, as a streamed one would.
    co_await engine::NextFrame(token);
    const engine::Template* dungeon = _selectedBiomeAtRunStart.dungeonTemplate.TryGet();
    if (!dungeon) {
        engine::Log::Warning("The run's biome has no dungeon template.", *this);
        _spawnedBiomeIndex = -1;
        co_return engine::Ref<engine::SceneObject>();
    }
    _dungeonInstance = engine::Ref<engine::SceneObject>(
        &engine::Instantiate(*dungeon, engine::Placement::Under(_dungeon->Transform())));
    co_return _dungeonInstance;
}

void RunManager::OnPlayerEnterDoor() {
    if (!_roundInProgress || _isExitingDungeon || _isTransitioningRoom || _endRunRequested) return;
    _isTransitioningRoom = true;
    foundation::TryCancel(_levelOverCancellationTokenSource);
    OnPlayerEnteredDoor.Raise();
    if (_currentLevelIndex < LevelsInCurrentBiome() - 1) MoveToNextLevelInternal(DestructionToken()).Forget();
}

engine::Task<> RunManager::MoveToNextLevelInternal(engine::CancellationToken token) {
    if (!MayContinueTransition()) {
        _isTransitioningRoom = false;
        co_return;
    }
    RunTime::SetTimeScale(0.f);
    ++_currentLevelIndex;
    co_await Fade(0.f, 1.f, ROOM_FADE_SECONDS, token);

    bool goOn = MayContinueTransition();
    if (goOn) {
        DuringLevelTransition.Raise();
        goOn = MayContinueTransition();
    }
    // The screen comes back in either case: a run that ended behind the fade must not leave it black.
    co_await Fade(1.f, 0.f, ROOM_FADE_SECONDS, token);
    if (!goOn || !MayContinueTransition()) {
        _isTransitioningRoom = false;
        co_return;
    }

    RunTime::SetTimeScale(1.f);
    _currentKillScore = 0;
    _levelProgressBarFilled = false;
    OnKillScoreUpdated.Raise(0);
    _levelOverCancellationTokenSource.emplace();
    _isTransitioningRoom = false;
    OnLevelStarted.Raise();
}

} // namespace game::flow
