/*
 * Writes an item's look straight to its renderer, with the union overload adding the tier on top.
 */
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/items/item_extensions.h>
#include <game/model/items/item_union.h>

namespace game::effects::ItemExtensions {

void Init(Item& item, const engine::Sprite& sprite, engine::SortingLayer sortingLayer,
          std::int32_t sortingOrder) {
    engine::SpriteRenderer& renderer = item.Renderer();
    renderer.SetSprite(sprite);
    renderer.SetSortingLayer(sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
}

void Init(Item& item, const model::ItemUnion& what, engine::SortingLayer sortingLayer,
          std::int32_t sortingOrder) {
    Init(item, what.Icon(), sortingLayer, sortingOrder);
    // Tier 0 is written for a resource too, so a visual that last showed a tier 2 dish loses its
    // particles and rainbow.
    item.SetTier(what.IsDish() ? what.Tier() : std::uint8_t{0});
}

} // namespace game::effects::ItemExtensions
