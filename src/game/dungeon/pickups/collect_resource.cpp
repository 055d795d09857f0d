/*
 * Works out the credited amount first, so that the run manager and the inventory fallback receive
 * the same figure.
 */
#include <game/dungeon/pickups/collect_resource.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/inventory/resource_bank.h>
#include <game/model/save/save_data_handler.h>

namespace game::dungeon::CollectResource {

void Collect(engine::Vector2 /*position*/, const model::Resource& resource, std::uint64_t amount) {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    // Without a stats manager the bonus is 0 and collecting still goes on.
    const std::int32_t extraGooValue = stats ? stats->Stats().level.extraGooValue : 0;
    const std::uint64_t credited = model::CollectResource::CreditedAmount(resource, amount, extraGooValue);
    // Exactly one path is taken, so an amount is not banked twice; with neither manager present
    // nothing is credited.
    if (flow::RunManager* run = flow::RunManager::Instance()) {
        run->AddResource(resource, credited);
    } else if (model::SaveDataHandler::Instance()) {
        model::PlayerInventory::TryAddAndReveal(resource, credited);
    }
}

} // namespace game::dungeon::CollectResource
