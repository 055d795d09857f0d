// The walk that drawing, culling and hits share: every active object under a
// canvas in drawing order, with the opacity, raycast blocking and clipping
// that the groups and masks above it give. Internal to the interface module.
#pragma once

#include <algorithm>
#include <cmath>

#include <engine/render/camera.h>
#include <engine/render/draw_list.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/rect_mask.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>

namespace engine::detail {

struct CanvasNode {
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool clipped = false; ///< Under a RectMask.
    Rect canvasClip;      ///< In the root canvas's space, when clipped.
    ClipRect pixelClip;   ///< In screen pixels, when clipped.
};

inline Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

inline ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
    if (!a.IsSet()) return b;
    const std::int32_t x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const std::int32_t x1 = std::min(a.x + a.width, b.x + b.width),
                       y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

inline void ApplyMask(const Canvas& canvas, const RectTransform& mask, CanvasNode& node) {
    Vector2 lo{INFINITY}, hi{-INFINITY}, screenLo{INFINITY}, screenHi{-INFINITY};
    const Camera* camera = canvas.EventCamera();
    for (const Vector3& corner : mask.WorldCorners()) {
        const Vector3 local = canvas.Transform().InverseTransformPoint(corner);
        lo = glm::min(lo, Vector2{local.x, local.y});
        hi = glm::max(hi, Vector2{local.x, local.y});
        const Vector2 screen = RectUtility::WorldToScreenPoint(camera, corner);
        screenLo = glm::min(screenLo, screen);
        screenHi = glm::max(screenHi, screen);
    }
    const Rect canvasRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    const auto x = static_cast<std::int32_t>(std::floor(screenLo.x));
    const auto y = static_cast<std::int32_t>(std::floor(screenLo.y));
    const ClipRect pixels{x, y, std::max(0, static_cast<std::int32_t>(std::ceil(screenHi.x)) - x),
                          std::max(0, static_cast<std::int32_t>(std::ceil(screenHi.y)) - y)};
    node.canvasClip = node.clipped ? Intersect(node.canvasClip, canvasRect) : canvasRect;
    node.pixelClip = Intersect(node.pixelClip, pixels);
    node.clipped = true;
}

template <class Visit>
void WalkCanvasNode(const Canvas& canvas, SceneObject& object, CanvasNode node, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        const bool fresh = group->IgnoreParentGroups();
        node.alpha = fresh ? group->Alpha() : node.alpha * group->Alpha();
        node.blocksRaycasts =
            fresh ? group->BlocksRaycasts() : node.blocksRaycasts && group->BlocksRaycasts();
    }
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
        if (const auto* rect = object.GetComponent<RectTransform>()) ApplyMask(canvas, *rect, node);
    }
    visit(object, node);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        WalkCanvasNode(canvas, object.Child(i), node, visit);
}

/// Visits (object, node) for the canvas's object and every active object below it, in drawing order.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    WalkCanvasNode(canvas, canvas.Object(), CanvasNode{}, visit);
}

} // namespace engine::detail
