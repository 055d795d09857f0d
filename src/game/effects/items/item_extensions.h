// ItemExtensions: set an item visual up for what it shows.
#pragma once

#include <cstdint>

#include <engine/render/sorting_layer.h>
#include <engine/render/sprite.h>
#include <game/effects/items/item.h>

namespace game::model {
class ItemUnion;
}

namespace game::effects::ItemExtensions {

/// The renderer's sprite, sorting layer and order; the tier look is left alone.
void Init(Item& item, const engine::Sprite& sprite, engine::SortingLayer sortingLayer,
          std::int32_t sortingOrder);
/// The item's content icon, then the tier look: the dish's tier for a dish, 0 for a resource.
void Init(Item& item, const model::ItemUnion& what, engine::SortingLayer sortingLayer,
          std::int32_t sortingOrder);

} // namespace game::effects::ItemExtensions
