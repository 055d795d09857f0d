// Renderer: the base of every component that draws in the world (sprites
// now; particles, trails and world-space interface later). While enabled in an
// active object it is in the render system's list; each frame the cameras
// whose culling mask holds its object's layer, and whose view its bounds
// touch, ask it to Submit its geometry.
//
// What every renderer has:
//   - a sorting layer and an order in it (then y decides, see DrawList);
//   - a rendering-layer mask: 32 bits that render features filter on (the
//     outline marks renderers with bits of their own); bit 0 is set by default;
//   - world bounds, for culling and for features that work on a rectangle;
//   - a material, shared (the authored asset's, or one set by code) or its
//     own (MaterialInstance). Its shader's passes serve the features too: a
//     pass tagged "Silhouette" draws the renderer's shape as coverage.
//
// A derived renderer implements WorldBounds and Submit, and calls Renderer's
// OnEnable and OnDisable when it overrides them.
#pragma once

#include <cstdint>
#include <memory>

#include <engine/content/schema.h>
#include <engine/core/enabled_list.h>
#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>
#include <engine/render/material.h>
#include <engine/render/material_asset.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/component.h>

namespace engine {

class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const noexcept { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) noexcept { _sortingLayer = layer; }
    std::int32_t SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(std::int32_t order) noexcept { _sortingOrder = order; }
    std::uint32_t RenderingLayerMask() const noexcept { return _renderingLayerMask; }
    void SetRenderingLayerMask(std::uint32_t mask) noexcept { _renderingLayerMask = mask; }

    /// The material shared with others: set by code, else the authored asset's; null means the
    /// default sprite material.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made on the first call; changing it changes
    /// no other renderer. Setting a shared material afterwards replaces it.
    Material& MaterialInstance();
    /// What is drawn with: the shared or own material, or null for the default.
    const Material* DrawMaterial() const;

    /// The box it covers in the world.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its geometry to a world-space list.
    virtual void Submit(DrawList& list) const = 0;

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

    /// The sort key of this renderer with its object's y.
    SortKey Key() const;

    /// Describes the fields every renderer has; derived types call it from their Describe.
    template <class T>
    static void DescribeRenderer(Schema<T>& schema) {
        schema.Field("sortingLayer", &Renderer::_sortingLayer);
        schema.Field("sortingOrder", &Renderer::_sortingOrder);
        schema.Field("renderingLayerMask", &Renderer::_renderingLayerMask);
        schema.Field("material", &Renderer::_materialAsset);
    }

private:
    friend class detail::EnabledList<Renderer>;

    SortingLayer _sortingLayer;
    std::int32_t _sortingOrder = 0;
    std::uint32_t _renderingLayerMask = 1;
    Ref<MaterialAsset> _materialAsset;
    std::shared_ptr<Material> _material; ///< Set by code, or the own copy.
    bool _ownsMaterial = false;
    std::size_t _listSlot = detail::EnabledList<Renderer>::NOT_LISTED;
};

} // namespace engine
