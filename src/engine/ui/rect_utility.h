// Conversions between screen pixels and interface rectangles. Screen points
// are pixels of the picture, origin bottom left, y up. An overlay canvas's
// world space is the screen itself (pass no camera); a world canvas is seen
// through a camera. A point is carried onto a rectangle's plane along the
// camera's view direction (-z), so tilted rectangles work too.
#pragma once

#include <optional>

#include <engine/core/math_types.h>

namespace engine {

class Camera;
class RectTransform;
class SceneObject;

namespace RectUtility {

/// The screen point on the rectangle's plane, in the rectangle's own space. False when the
/// plane is seen edge on (the point cannot be carried onto it).
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
/// The screen point on the rectangle's plane, in the world.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint);
/// Whether the rectangle contains the screen point.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
/// A world point in screen pixels (the point itself without a camera).
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
/// The rectangle's extent on screen: the bounding box of its corners, in pixels.
Rect ScreenRect(const RectTransform& rect, const Camera* camera);
/// Where an interface object is on screen, seen through its canvas's camera (as the event system
/// sees it): none when the object has no RectTransform, is under no canvas, or its world canvas
/// has no camera. For tools that press controls: press the middle of it.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

} // namespace RectUtility
} // namespace engine
