/*
 * Enters the inventory viewers and their slot collections in the content registry, each under the
 * name that authored content refers to.
 */
#include <engine/content/content_registry.h>
#include <game/ui/inventory/cooker_inventory_slot_viewer.h>
#include <game/ui/inventory/cooker_inventory_viewer.h>
#include <game/ui/inventory/inventory_slot_viewer.h>
#include <game/ui/inventory/inventory_types.h>
#include <game/ui/inventory/resource_bank_viewer.h>
#include <game/ui/inventory/view_player_inventory.h>

namespace game::ui {

void RegisterInventoryTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<InventorySlotViewer>("InventorySlotViewer");
    registry.AddComponent<CookerInventorySlotViewer>("CookerInventorySlotViewer");
    registry.AddComponent<CookerInventoryViewer>("CookerInventoryViewer");
    // A slot collection is a member of its viewer, not a component, so it is added as a record,
    // with a name distinct from the other viewer's collection.
    registry.AddRecord<CookerInventoryViewer::SlotViews>("CookerInventorySlotViews");
    registry.AddComponent<ResourceBankViewer>("ResourceBankViewer");
    registry.AddRecord<ResourceBankViewer::SlotViews>("InventorySlotViews");
    registry.AddComponent<ViewPlayerInventory>("ViewPlayerInventory");
}

} // namespace game::ui
