// OverlayDrawer: what draws over the whole picture after the world, its
// lights, bloom and the features of the outline slot: the overlay interface.
// A component that implements it registers with RenderSystem::AddOverlay
// while enabled; each frame it is asked to fill the overlay list in screen
// pixels (origin bottom left, y up). Drawers go in order of OverlayOrder,
// then of registering; within one, the list's sort keys decide (an interface
// passes its sibling order as the key's order).
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>

namespace engine {

class OverlayDrawer {
public:
    /// Drawers with a lower order draw first (further back).
    virtual std::int32_t OverlayOrder() const { return 0; }
    virtual void DrawOverlay(DrawList& list, Vector2Int screenSize) = 0;

protected:
    ~OverlayDrawer() = default;
};

} // namespace engine
