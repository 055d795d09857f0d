/*
 * Carries play between kitchen and run by calling other singletons, each looked up when needed.
 * Steps whose singleton is absent are skipped, whereas the getters that return a reference throw,
 * having nothing to refer to. The optional cancellation source is the state that links the
 * methods: StartRound replaces it, ReturnToKitchen and OnDisable cancel it, and OnDestroy disposes
 * of it.
 */
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/platform/platform_description.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/music/background_music_controller.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace game::flow {

namespace {

void SaveNow() {
    if (model::SaveDataHandler* save = model::SaveDataHandler::Instance()) save->Save();
}

} // namespace

void GameManager::Describe(engine::Schema<GameManager>& schema) {
    schema.Field("BiomeSelection", &GameManager::_biomeSelection);
    // Required, unlike its neighbours, because BiomesConfig returns a reference, while the other
    // two are read as pointers that may be null.
    schema.Field("BiomesConfig", &GameManager::_biomesConfig).Required();
    schema.Field("PlayerKitchenController", &GameManager::_playerKitchenController);
    schema.Operation("StartRound", &GameManager::StartRound);
    schema.Operation("ReturnToKitchen", &GameManager::ReturnToKitchen);
}

flow::InputListener* GameManager::InputListener() noexcept {
    return flow::InputListener::Instance();
}

const model::BiomeConfig& GameManager::CurrentBiome() const {
    const flow::BiomeSelection* selection = BiomeSelection();
    if (!selection) throw engine::InvalidOperationError("The game manager has no biome selection.");
    return BiomesConfig()[selection->SelectedBiome()];
}

// After a return the cancelled source stays in place, so work that asks for a token between runs
// also finds it cancelled.
engine::CancellationToken GameManager::GameplayScreenClosedCancellationToken() const {
    if (!_gameplayScreenClosedCancellationTokenSource) return engine::CancellationToken::Cancelled();
    return _gameplayScreenClosedCancellationTokenSource->Token();
}

model::GameplayStatistics& GameManager::GameplayStatistics() const {
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (!save) throw engine::InvalidOperationError("No save handler is enabled.");
    return save->data.gameplayStatistics;
}

void GameManager::StartRound() {
    // Normally the return to the kitchen cancelled the previous source already; a start that
    // arrives during a run must still end the work tied to the source it replaces. Tokens
    // handed out stay readable.
    foundation::TryCancel(_gameplayScreenClosedCancellationTokenSource);
    _gameplayScreenClosedCancellationTokenSource.emplace();
    // Comes after the new source, so that work begun by InitRound gets a live token and not the
    // cancelled one.
    if (RunManager* run = RunManager::Instance()) run->InitRound();
}

void GameManager::ReturnToKitchen() {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance())
        music->SwitchToKitchenMusic();
    // A run that ended before its player was spawned has none to remove.
    if (combat::PlayerManager* player = combat::PlayerManager::Instance()) engine::Destroy(player->Object());
    // Cancelled before the event is raised: a listener that reads the token already sees the run
    // as closed.
    foundation::TryCancel(_gameplayScreenClosedCancellationTokenSource);
    OnGameplayScreenClosed.Raise();
    if (progression::TaskFlowController* tasks = progression::TaskFlowController::Instance()) {
        tasks->TryClaimTask();
        tasks->TryShowPendingRecipeUnlockPopup();
    }
    // Saving last lets this write include what the listeners and the task flow changed in the save
    // data.
    SaveNow();
}

void GameManager::OnCreate() {
    if (flow::BiomeSelection* selection = BiomeSelection()) selection->UpdateButtons();
}

void GameManager::OnUpdate() {
    if (model::SaveDataHandler* save = model::SaveDataHandler::Instance()) save->SavePendingIfDue();
}

// The source is cancelled but kept, so after enabling the manager again its token stays cancelled
// until the next StartRound.
void GameManager::OnDisable() {
    foundation::TryCancel(_gameplayScreenClosedCancellationTokenSource);
}

void GameManager::OnDestroy() {
    if (_gameplayScreenClosedCancellationTokenSource) _gameplayScreenClosedCancellationTokenSource->Dispose();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) SaveNow();
}

void GameManager::OnApplicationFocus(bool focused) {
    // On a desktop, switching to another window writes nothing.
    if (!focused && engine::Platform::IsMobile()) SaveNow();
}

void GameManager::OnApplicationQuit() {
    SaveNow();
}

namespace GameManagerExtensions {

// With four biomes, index 2 unlocks 3, while index 3 gives 4, which equals the count, and returns.
// The early returns also skip the button refresh, as nothing changed. There is no SaveNow here.
void UnlockNextBiome(GameManager& manager, int biomeIndex) {
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (!save) return;
    const int next = biomeIndex + 1;
    if (next >= manager.BiomesConfig().Count()) return;
    if (model::SaveDataExtensions::GetBiomeUnlocked(save->data, next)) return;
    model::SaveDataExtensions::SetBiomeUnlocked(save->data, next);
    if (BiomeSelection* selection = manager.BiomeSelection()) selection->UpdateButtons();
}

void UnlockAllBiomes(GameManager& manager) {
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (!save) return;
    // Sets the progress value straight to its maximum instead of unlocking biome by biome.
    save->data.biomesCompleted = model::SaveDataExtensions::MAX_BIOMES_COMPLETED;
    if (BiomeSelection* selection = manager.BiomeSelection()) selection->UpdateButtons();
}

// With four biomes only a selected index of 3 gives true; with no selection the answer is false.
bool OnLastBiome(const GameManager& manager) {
    const BiomeSelection* selection = manager.BiomeSelection();
    return selection && selection->SelectedBiome() == manager.BiomesConfig().Count() - 1;
}

} // namespace GameManagerExtensions

} // namespace game::flow
