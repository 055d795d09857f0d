// ICanvasDrawable: a component that draws something of its own among a
// canvas's graphics, at its object's place in the drawing order (after the
// object's graphic, before its children). The canvas asks it once a frame with
// the list it fills and how to place things in it.
#pragma once

#include <glm/glm.hpp>

#include <engine/render/draw_list.h>

namespace engine {

struct CanvasDrawContext {
    /// Maps world points (x, y, 1) into the list's space (the identity: an overlay canvas's world
    /// is screen pixels, a world canvas's list is in world units).
    glm::mat3 worldToList{1.f};
    SortKey key;
    /// The opacity the canvas groups above give, 0 to 1.
    float alpha = 1.f;
    /// The clip of the masks above (not set when there is none).
    ClipRect clip;
};

class ICanvasDrawable {
public:
    virtual void DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const = 0;

protected:
    ~ICanvasDrawable() = default;
};

} // namespace engine
