/*
 * Looks up the enabled save handler's record anew on each call instead of keeping a pointer, and
 * credits a gain to the bank first and the statistics second.
 */
#include <engine/core/errors.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/save/save_data_handler.h>

namespace game::model::PlayerInventory {
namespace {

SaveData& Save() {
    SaveDataHandler* handler = SaveDataHandler::Instance();
    if (!handler) throw engine::InvalidOperationError("The resource bank needs an enabled save handler.");
    return handler->data;
}

} // namespace

ResourceBank& Instance() {
    return Save().resources;
}

bool TryAddAndReveal(ResourceBank& bank, GameplayStatistics& statistics, const Resource& resource,
                     std::uint64_t amount) {
    const bool added = InventoryManagement::TryAdd(bank, ItemUnion(resource), amount);
    // The bank's listeners have already run inside TryAdd, so during their event the statistics do
    // not yet include this gain.
    if (added) statistics.RegisterResourceGathered(&resource, amount);
    return added;
}

bool TryAddAndReveal(const Resource& resource, std::uint64_t amount) {
    SaveData& save = Save();
    return TryAddAndReveal(save.resources, save.gameplayStatistics, resource, amount);
}

} // namespace game::model::PlayerInventory
