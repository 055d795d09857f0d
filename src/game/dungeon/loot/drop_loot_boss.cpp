/*
 * Grants the boss's biome reward straight into the run's tally, with no roll and no pickup.
 * DropLoot first rules out runs that cannot open a new biome, then looks through the enemy's drop
 * profiles for a resource and adds one unit of it.
 */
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
    DescribeLoot(schema);
}

void DropLootBoss::DropLoot(combat::IKillable& /*killable*/) {
    const flow::GameManager* game = flow::GameManager::Instance();
    const flow::BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    flow::RunManager* run = flow::RunManager::Instance();
    if (!selection || !run) return;
    const std::int32_t biome = selection->SelectedBiome();
    // Indices start at 0, so with 4 biomes index 3 is the last and has no successor. The game
    // pointer is valid here because a selection was obtained through it.
    if (biome >= game->BiomesConfig().Count() - 1) return;
    const model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    // Without a save handler the next biome counts as locked, and the reward is still given.
    if (save && model::SaveDataExtensions::GetBiomeUnlocked(save->data, biome + 1)) return;

    const combat::BasicEnemy* enemy = Enemy();
    const combat::EnemyData* data = enemy ? enemy->Data() : nullptr;
    const model::Resource* reward = nullptr;
    if (data) {
        // Takes the first profile whose resource resolves; its spawn chance and amount play no
        // part.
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
    // Booked into the run's tally alone: the bank gets nothing from this step.
    model::InventoryManagement::TryAdd(run->ResourcesCollectedInRound(), model::ItemUnion(*reward), 1);
}

} // namespace game::dungeon
