/*
 * Holds the run timer at infinity from the start of a run until the kill score leaves 0, then sets
 * it to the base time and destroys the component. It acts only while the save counts no attempts;
 * otherwise OnCreate removes it. OnRunStarted unsubscribes before it launches HoldTimer, so one
 * component holds the timer for one run at most.
 */
#include <limits>

#include <engine/content/schema.h>
#include <engine/tasks/waits.h>
#include <game/flow/game_manager.h>
#include <game/flow/pause_timer_untill_enemy_killed.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_handler.h>

namespace game::flow {

void PauseTimerUntillEnemyKilled::Describe(engine::Schema<PauseTimerUntillEnemyKilled>& /*schema*/) {}

void PauseTimerUntillEnemyKilled::OnCreate() {
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (save && save->data.amountOfAttempts != 0) {
        // Cleared so that OnEnable does not subscribe a component already marked for destruction.
        _listening = false;
        engine::Destroy(*this);
    }
}

void PauseTimerUntillEnemyKilled::OnEnable() {
    if (_listening) RunManager::OnRunStarted.Add(this, &PauseTimerUntillEnemyKilled::OnRunStarted);
}

void PauseTimerUntillEnemyKilled::OnDisable() {
    RunManager::OnRunStarted.Remove(this, &PauseTimerUntillEnemyKilled::OnRunStarted);
}

void PauseTimerUntillEnemyKilled::OnRunStarted() {
    _listening = false;
    RunManager::OnRunStarted.Remove(this, &PauseTimerUntillEnemyKilled::OnRunStarted);
    const GameManager* game = GameManager::Instance();
    HoldTimer(game ? game->GameplayScreenClosedCancellationToken() : engine::CancellationToken::Cancelled())
        .Forget();
}

engine::Task<> PauseTimerUntillEnemyKilled::HoldTimer(engine::CancellationToken token) {
    RunManager* run = RunManager::Instance();
    if (!run || token.IsCancellationRequested()) co_return;
    // Infinity minus any finite time is still infinity, so counting down cannot end the run.
    run->remainingTime = std::numeric_limits<float>::infinity();

    // The run manager may be destroyed during the wait; that ends the wait too, and the timer
    // reset is skipped.
    const engine::Ref<RunManager> manager(run);
    if (co_await engine::WaitUntil([manager] { return !manager || manager->currentKillScore() != 0; }, token)
            .SuppressCancellationThrow())
        co_return;
    if (RunManager* current = manager.TryGet())
        current->remainingTime = static_cast<float>(current->baseTimerSeconds());
    engine::Destroy(*this);
}

} // namespace game::flow
