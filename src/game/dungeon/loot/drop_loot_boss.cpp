#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_boss.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>

namespace game::dungeon {

void DropLootBoss::Describe(engine::Schema<DropLootBoss>& schema) {
    schema.Field("_enemy", &DropLootBoss::_enemy);
    schema.Field("_animation", &DropLootBoss::_animation);
    schema.Field("_launchDirection", &DropLootBoss::_launchDirection);
}

void DropLootBoss::OnEnable() {
    if (combat::BasicEnemy* enemy = _enemy.TryGet()) {
        enemy->OnDeath().Add(this, &DropLootBoss::DropLoot);
        _subscribed = _enemy;
    }
}

void DropLootBoss::OnDisable() {
    if (combat::BasicEnemy* enemy = _subscribed.TryGet())
        enemy->OnDeath().Remove(this, &DropLootBoss::DropLoot);
    _subscribed.Reset();
}

void DropLootBoss::DropLoot(combat::IKillable& /*killable*/) {
    const flow::GameManager* game = flow::GameManager::Instance();
    const flow::BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    flow::RunManager* run = flow::RunManager::Instance();
    if (!selection || !run) return;
    const std::int32_t biome = selection->SelectedBiome();
    if (biome >= game->BiomesConfig().Count() - 1) return;
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (save && model::SaveDataExtensions::GetBiomeUnlocked(save->data, biome + 1)) return;

    const combat::BasicEnemy* enemy = _enemy.TryGet();
    const combat::EnemyData* data = enemy ? enemy->Data() : nullptr;
    const model::Resource* reward = nullptr;
    if (data) {
        for (const model::DropProfile& drop : data->Drops()) {
            if ((reward = drop.resource.TryGet())) break;
        }
    }
    if (!reward) {
        engine::Log::Warning("Boss '" + Object().Name() +
                                 "' has no valid drop resource configured for biome unlock rewards.",
                             *this);
        return;
    }
    // The tally is the run's own; the run manager hands it out read-only, yet this reward is
    // booked straight into it, without the bank.
    auto& tally = const_cast<model::ResourceBank&>(run->ResourcesCollectedInRound());
    model::InventoryManagement::TryAdd(tally, model::ItemUnion(*reward), 1);
}

} // namespace game::dungeon
