// The run manager's end of a run: the end itself for any of its causes, the
// summary, the unlock of the next biome, and the move back to the kitchen with
// the outro that follows the last biome's boss once.
#include <engine/render/render_feature.h>
#include <engine/tasks/waits.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/game_manager.h>
#include <game/flow/music/background_music_controller.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time.h>
#include <game/flow/screen_transition.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/resource_bank_viewer.h>
#include <game/ui/menus/gameplay_ui_manager.h>
#include <game/ui/menus/pause_menu.h>

namespace game::flow {

namespace {

constexpr float END_SCREEN_DELAY_SECONDS = 1.f;
constexpr float KITCHEN_FADE_SECONDS = 0.5f;
constexpr float OUTRO_FADE_SECONDS = 1.f;

} // namespace

void RunManager::EndRunExternal() {
    EndRun(false).Forget();
}

void RunManager::OnPlayerDeath() {
    EndRunExternal();
}

engine::Task<> RunManager::EndRun(bool completedBossSequence) {
    if (!_roundInProgress || _endRunRequested) co_return;
    if (_bossDeathEndSequenceInProgress && !completedBossSequence) co_return;

    _endRunRequested = true;
    _isExitingDungeon = true;
    _isTransitioningRoom = false;
    DetachFromBoss();
    _roundInProgress = false;
    _bossDeathEndSequenceInProgress = false;
    foundation::TryCancel(_levelOverCancellationTokenSource);
    OnRunEnded.Raise();
    RunTime::SetTimeScale(0.f);

    co_await engine::Delay(END_SCREEN_DELAY_SECONDS, DestructionToken());

    if (ui::ResourceBankViewer* bank = _deathScreenResourceBank.TryGet())
        bank->SetView(model::UnsafeResourceBankRef(_resourcesCollectedInRound));
    const combat::WeaponDamageTracker* tracker = combat::WeaponDamageTracker::Instance();
    _roundStatistics = flow::RoundStatistics(
        _resourcesCollectedInRound.Share(), _enemiesKilled, RunTime::Time(),
        tracker ? tracker->LastCompletedRunBreakdown() : combat::WeaponDamageBreakdown{});
    if (ui::GameplayUIManager* screens = ui::GameplayUIManager::Instance()) screens->ShowDeathScreen();
    if (_wasFinalBossKilled) {
        if (GameManager* game = GameManager::Instance())
            GameManagerExtensions::UnlockNextBiome(*game, _selectedBiomeIndexAtRunStart);
    }
    _endOfRunScreenShown = true;
}

void RunManager::ReturnToKitchen() {
    // The end-of-run screen's button may be pressed again while the fade covers it, and a return
    // during the wait before the screen would have the screen shown over the kitchen.
    if (!_isExitingDungeon || !_endOfRunScreenShown) return;
    MoveToKitchenInternal(DestructionToken()).Forget();
}

engine::Task<> RunManager::MoveToKitchenInternal(engine::CancellationToken token) {
    _isExitingDungeon = false;
    _isTransitioningRoom = false;
    _endOfRunScreenShown = false;
    ScreenTransition::SetInput(false);
    co_await Fade(0.f, 1.f, KITCHEN_FADE_SECONDS, token);

    if (ui::GameplayUIManager* screens = ui::GameplayUIManager::Instance()) {
        screens->MoveToUpgradeScreen();
    } else if (GameManager* game = GameManager::Instance()) {
        // Without the end-of-run screen the kitchen side still runs: the save must be written.
        game->ReturnToKitchen();
    }
    SetActiveAll(_dungeonObjects, false);
    TurnOnTheLights();

    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    const bool completedLastBiome = GameManager::Exists() && GameManager::Get().BiomesConfig().Count() ==
                                                                 _selectedBiomeIndexAtRunStart + 1;
    if (_wasFinalBossKilled && completedLastBiome && save &&
        !model::SaveDataExtensions::GetSeenTutorial(save->data, OUTRO_CUTSCENE)) {
        co_await PlayOutroCutscene(token);
        if ((save = model::SaveDataHandler::Instance()))
            model::SaveDataExtensions::SetSeenTutorial(save->data, OUTRO_CUTSCENE);
    }

    SetActiveAll(_kitchenObjects, true);
    ScreenTransition::SetInput(true);
    co_await Fade(1.f, 0.f, KITCHEN_FADE_SECONDS, token);
}

engine::Task<> RunManager::PlayOutroCutscene(engine::CancellationToken token) {
    if (BackgroundMusicController* music = BackgroundMusicController::Instance()) music->StopAll();
    if (ui::PauseMenu* pause = ui::PauseMenu::Instance()) pause->Object().SetActive(false);

    // The cutscene is advanced by the player and must be seen although the fade covers the screen.
    ScreenTransition::SetInput(true);
    if (engine::RenderFeature* fade = ScreenTransition::FadeFeature()) fade->SetActive(false);
    if (_outroCutscene) co_await effects::CutscenePlayer::CompleteCutscene(_outroCutscene, token);
    co_await Fade(0.f, 1.f, OUTRO_FADE_SECONDS, token);

    if (ui::PauseMenu* pause = ui::PauseMenu::Instance()) pause->Object().SetActive(true);
    if (BackgroundMusicController* music = BackgroundMusicController::Instance()) music->FadeInKitchenMusic();
}

} // namespace game::flow
