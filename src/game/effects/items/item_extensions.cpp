#include <string>

#include <engine/core/log.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/items/item_extensions.h>
#include <game/model/items/item_union.h>

namespace game::effects::ItemExtensions {

void Init(Item& item, const engine::Sprite& sprite, std::int32_t sortingLayer, std::int32_t sortingOrder) {
    engine::SpriteRenderer& renderer = item.Renderer();
    renderer.SetSprite(sprite);
    SetSortingLayerId(renderer, sortingLayer);
    renderer.SetSortingOrder(sortingOrder);
}

void Init(Item& item, const model::ItemUnion& what, std::int32_t sortingLayer, std::int32_t sortingOrder) {
    Init(item, what.Icon(), sortingLayer, sortingOrder);
    item.SetTier(what.IsDish() ? what.Tier() : std::uint8_t{0});
}

void SetSortingLayerId(engine::Renderer& renderer, std::int32_t sortingLayer) {
    const auto count = static_cast<std::int32_t>(engine::SortingLayers::Names().size());
    if (sortingLayer < 0 || sortingLayer >= count) {
        engine::Log::Warning(
            "No sorting layer has the id " + std::to_string(sortingLayer) + "; the layer is kept.", renderer);
        return;
    }
    renderer.SetSortingLayer(engine::SortingLayer::AtIndex(sortingLayer));
}

} // namespace game::effects::ItemExtensions
