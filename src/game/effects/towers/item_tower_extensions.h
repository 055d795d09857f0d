// ItemTowerExtensions: towers that show items, with visuals from the item pool.
//
//   ItemTowerExtensions::MatchInventory(tower, dishesInQueue);   // rebuild after enabling
#pragma once

#include <cstdint>
#include <ranges>

#include <engine/core/ref.h>
#include <game/effects/towers/item_tower.h>
#include <game/model/items/item_union.h>

namespace game::effects::ItemTowerExtensions {

/// A pooled visual showing the item (icon and tier look), added at `index` (below 0: on top).
/// Raises NullReferenceError when the scene has no ItemsVisualsPool.
Item& Add(ItemTower& tower, const model::ItemUnion& item, std::int32_t index);
/// Hands out the bottom visual (first in, first out).
bool Remove(ItemTower& tower, engine::Ref<Item>& item);
/// Shows the item at `index`: re-initialises the visual there, or adds one on top when `index` is
/// negative or at or past the end.
void Set(ItemTower& tower, const model::ItemUnion& item, std::int32_t index);

/// Makes the tower show exactly the items, in their order: reuses the visuals there, adds the
/// missing ones on top, and releases the rest.
template <std::ranges::input_range Items>
    requires std::convertible_to<std::ranges::range_reference_t<Items>, const model::ItemUnion&>
void MatchInventory(ItemTower& tower, Items&& items) {
    std::int32_t i = -1;
    for (const model::ItemUnion& item : items)
        Set(tower, item, ++i);
    for (std::int32_t index = tower.Count() - 1; index > i; --index) {
        engine::Ref<Item> removed;
        if (tower.Remove(index, removed))
            if (Item* visual = removed.TryGet()) visual->Release();
    }
}

} // namespace game::effects::ItemTowerExtensions
