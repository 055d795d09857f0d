/*
 * Converts between screen points and rectangles, in both directions. A null camera means that
 * world x and y are already screen coordinates. Point tests build on one another: the ray hit in
 * the world, then the local point, then the containment check.
 */
#include <algorithm>
#include <cmath>

#include <engine/render/camera.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/rect_transform.h>
#include <engine/ui/rect_utility.h>

namespace engine::RectUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    worldPoint = Vector3{0.f};
    const Vector2 onView = camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    const engine::Transform& transform = rect.Transform();
    const Vector3 normal = transform.Forward();
    const Vector3 origin{onView.x, onView.y, 0.f};
    const Vector3 direction{0.f, 0.f, 1.f};
    const float facing = glm::dot(normal, direction);
    // A rectangle seen edge-on has no single hit point. The negated form rejects a NaN as well.
    if (!(std::abs(facing) > 1e-6f)) return false;
    // Distance along z from the z = 0 plane to the rectangle's plane; it may be negative, so
    // planes on either side count. A rectangle facing straight along z at z = 5 gives 5.
    const float t = glm::dot(normal, transform.Position() - origin) / facing;
    if (!std::isfinite(t)) return false;
    worldPoint = origin + direction * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    localPoint = Vector2{0.f};
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.Transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

// Testing in local space keeps the check exact for turned or scaled rectangles. Points on the
// edges count as inside.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint({world.x, world.y}) : Vector2{world.x, world.y};
}

Rect ScreenRect(const RectTransform& rect, const Camera* camera) {
    // Starting from infinities lets the first corner set both bounds. The result is an upright
    // bounding box, so a square of side 2 turned by 45 degrees on screen comes out about 2.83
    // wide.
    Vector2 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 p = WorldToScreenPoint(camera, corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::RootOf(object);
    if (!rect || !canvas) return std::nullopt;
    const Camera* camera = canvas->EventCamera();
    // Without a camera a world space canvas has no mapping to the screen; in other modes a null
    // camera is passed on.
    if (canvas->RenderMode() == CanvasRenderMode::WorldSpace && !camera) return std::nullopt;
    return ScreenRect(*rect, camera);
}

} // namespace engine::RectUtility
