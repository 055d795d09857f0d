#include <cmath>

#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/run_manager.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/menus/pause_menu.h>
#include <tools/playtest/game_numbers.h>

namespace playtest {

namespace {

double Flag(bool value) {
    return value ? 1.0 : 0.0;
}

/// Keeps the report's JSON valid: an endless timer has no number there.
double Finite(float value) {
    return std::isfinite(value) ? static_cast<double>(value) : 1e9;
}

} // namespace

std::vector<Number> GameNumbers() {
    std::vector<Number> numbers;
    if (const engine::RenderSystem* render = engine::RenderSystem::TryCurrent())
        numbers.push_back({"fade.opacity", static_cast<double>(render->Fade().Opacity())});
    if (const game::flow::RunManager* run = game::flow::RunManager::Instance()) {
        numbers.push_back({"run.inProgress", Flag(run->RoundInProgress())});
        numbers.push_back({"run.exiting", Flag(run->IsExitingDungeon())});
        numbers.push_back({"run.changingRoom", Flag(run->IsTransitioningRoom())});
        numbers.push_back({"run.roomIndex", static_cast<double>(run->CurrentLevelIndex())});
        numbers.push_back({"run.remainingTime", Finite(run->remainingTime)});
        numbers.push_back({"run.baseTime", static_cast<double>(run->baseTimerSeconds())});
        numbers.push_back({"run.killScore", static_cast<double>(run->currentKillScore())});
    }
    if (const game::flow::InputListener* input = game::flow::InputListener::Instance())
        numbers.push_back({"input.enabled", Flag(input->IsActiveAndEnabled())});
    if (const game::ui::PauseMenu* pause = game::ui::PauseMenu::Instance())
        numbers.push_back({"pause.open", Flag(pause->IsOpen())});
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        numbers.push_back({"save.attempts", static_cast<double>(save->data.amountOfAttempts)});
        numbers.push_back({"save.biomesCompleted", static_cast<double>(save->data.biomesCompleted)});
    }
    return numbers;
}

} // namespace playtest
