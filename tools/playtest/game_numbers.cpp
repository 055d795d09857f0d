#include <cmath>

#include <engine/render/render_system.h>
#include <engine/render/screen_fade.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/dungeon/pickups/pickups_manager.h>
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

/// Every item of a bank, counted together.
double Total(const game::model::ResourceBank& bank) {
    double total = 0.0;
    for (const auto& stack : bank.Stacks())
        total += static_cast<double>(stack.stacks);
    return total;
}

/// Enemies whose death has begun and not yet completed: drawn from the pool and not given back,
/// switched off by the lethal hit, their health gone. Every enemy lives under the manager's object.
double Dying(const game::combat::EnemyManager& manager) {
    std::vector<game::combat::BasicEnemy*> enemies;
    manager.Object().GetComponentsInChildren(enemies, engine::Include::Inactive);
    double dying = 0.0;
    for (const game::combat::BasicEnemy* enemy : enemies) {
        if (enemy->IsActive() && !enemy->Enabled() && enemy->CurrentHP() <= 0.f) dying += 1.0;
    }
    return dying;
}

void AddRunNumbers(const game::flow::RunManager& run, std::vector<Number>& numbers) {
    numbers.push_back({"run.inProgress", Flag(run.RoundInProgress())});
    numbers.push_back({"run.exiting", Flag(run.IsExitingDungeon())});
    numbers.push_back({"run.changingRoom", Flag(run.IsTransitioningRoom())});
    numbers.push_back({"run.roomIndex", static_cast<double>(run.CurrentLevelIndex())});
    numbers.push_back({"run.remainingTime", Finite(run.remainingTime)});
    numbers.push_back({"run.baseTime", static_cast<double>(run.baseTimerSeconds())});
    numbers.push_back({"run.killScore", static_cast<double>(run.currentKillScore())});
    numbers.push_back({"run.gathered", Total(run.ResourcesCollectedInRound())});
    numbers.push_back({"run.bossKilled", Flag(run.wasFinalBossKilled())});
}

void AddFightNumbers(std::vector<Number>& numbers) {
    if (const game::combat::EnemyManager* enemies = game::combat::EnemyManager::Instance()) {
        numbers.push_back({"enemies.alive", static_cast<double>(enemies->ActiveEnemies().size())});
        numbers.push_back({"enemies.dying", Dying(*enemies)});
    }
    if (const game::dungeon::PickupsManager* pickups = game::dungeon::PickupsManager::Instance()) {
        double lying = 0.0, flying = 0.0;
        for (const game::dungeon::PickupsManager::Entry& entry : pickups->Entries()) {
            const game::dungeon::IPickupAbleWorld* pickup = entry.owner.TryGet();
            if (!pickup) continue;
            (pickup->Grabbed() ? flying : lying) += 1.0;
        }
        numbers.push_back({"pickups.lying", lying});
        numbers.push_back({"pickups.flying", flying});
    }
    if (const game::combat::WeaponDamageTracker* damage = game::combat::WeaponDamageTracker::Instance())
        numbers.push_back({"damage.run", static_cast<double>(damage->CurrentRunBreakdown().TotalDamage())});
}

} // namespace

std::vector<Number> GameNumbers() {
    std::vector<Number> numbers;
    if (const engine::RenderSystem* render = engine::RenderSystem::TryCurrent())
        numbers.push_back({"fade.opacity", static_cast<double>(render->Fade().Opacity())});
    if (const game::flow::RunManager* run = game::flow::RunManager::Instance()) AddRunNumbers(*run, numbers);
    AddFightNumbers(numbers);
    if (const game::flow::InputListener* input = game::flow::InputListener::Instance())
        numbers.push_back({"input.enabled", Flag(input->IsActiveAndEnabled())});
    if (const game::ui::PauseMenu* pause = game::ui::PauseMenu::Instance())
        numbers.push_back({"pause.open", Flag(pause->IsOpen())});
    if (const game::model::SaveDataHandler* save = game::model::SaveDataHandler::Instance()) {
        numbers.push_back({"save.attempts", static_cast<double>(save->data.amountOfAttempts)});
        numbers.push_back({"save.biomesCompleted", static_cast<double>(save->data.biomesCompleted)});
        numbers.push_back({"bank.total", Total(save->data.resources)});
    }
    return numbers;
}

} // namespace playtest
