/*
 * Turns model items into pooled visuals and stacks them in a tower. Set reuses the visual already
 * at an index and otherwise falls back to Add, which dresses a visual from the pool and hands it
 * to the tower.
 */
#include <engine/render/sprite_renderer.h>
#include <game/effects/items/item_extensions.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower_extensions.h>

namespace game::effects::ItemTowerExtensions {

Item& Add(ItemTower& tower, const model::ItemUnion& item, std::int32_t index) {
    ItemsVisualsPool* pool = ItemsVisualsPool::Instance();
    if (!pool) throw engine::NullReferenceError("No item visuals pool is in the scene.");
    Item& visual = DishesVisualsPoolExtensions::Get(*pool);
    visual.Renderer().SetSprite(item.Icon());
    visual.SetTier(item.IsDish() ? item.Tier() : std::uint8_t{0});
    tower.Add(visual, index);
    return visual;
}

bool Remove(ItemTower& tower, engine::Ref<Item>& item) {
    return tower.Remove(0, item);
}

void Set(ItemTower& tower, const model::ItemUnion& item, std::int32_t index) {
    // The unsigned cast folds both range checks into one: -1 becomes 4294967295, which is past the
    // end.
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(tower.Count())) {
        Add(tower, item, -1);
        return;
    }
    // The order follows the slot: sorting index 10 and index 2 give 12.
    ItemExtensions::Init(tower[index].item.Get(), item, tower.SortingLayer(), tower.SortingIndex() + index);
}

} // namespace game::effects::ItemTowerExtensions
