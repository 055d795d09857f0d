// ItemExtensions: set an item visual up for what it shows.
//
// Sorting layers are given by id: the layer's place in content/sorting_layers.yaml
// (engine::SortingLayer::Index). An id that names no layer keeps the renderer's
// layer, with a warning.
#pragma once

#include <cstdint>

#include <engine/render/sprite.h>
#include <game/effects/items/item.h>

namespace engine {
class Renderer;
}

namespace game::model {
class ItemUnion;
}

namespace game::effects::ItemExtensions {

/// The renderer's sprite, sorting layer (by id) and order; the tier look is left alone.
void Init(Item& item, const engine::Sprite& sprite, std::int32_t sortingLayer, std::int32_t sortingOrder);
/// The item's content icon, then the tier look: the dish's tier for a dish, 0 for a resource.
void Init(Item& item, const model::ItemUnion& what, std::int32_t sortingLayer, std::int32_t sortingOrder);

/// The renderer's sorting layer by id; an unknown id keeps the layer it has.
void SetSortingLayerId(engine::Renderer& renderer, std::int32_t sortingLayer);

} // namespace game::effects::ItemExtensions
