/*
 * Enters the dungeon's pickup and collector components in the content registry, each under a
 * string equal to its class name.
 */
#include <engine/content/content_registry.h>
#include <game/dungeon/pickups/pickup_collider.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/pickups_types.h>
#include <game/dungeon/pickups/player_pickup_manager.h>
#include <game/dungeon/pickups/pot_pickup_manager.h>
#include <game/dungeon/pickups/recipe_scroll_pickup.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/dungeon/pickups/resource_drop.h>

namespace game::dungeon {

void RegisterPickupsTypes(engine::ContentRegistry& registry) {
    // Authored content refers to a type by this string, not by the C++ name, so a renamed class
    // must keep its old string for existing content to go on finding it.
    registry.AddComponent<ResourceDrop>("ResourceDrop");
    registry.AddComponent<PickupsManager>("PickupsManager");
    registry.AddComponent<PickupCollider>("PickupCollider");
    registry.AddComponent<PlayerPickupManager>("PlayerPickupManager");
    registry.AddComponent<PotPickupManager>("PotPickupManager");
    registry.AddComponent<ResourceBag>("ResourceBag");
    registry.AddComponent<RecipeScrollPickup>("RecipeScrollPickup");
}

} // namespace game::dungeon
