/*
 * Answers small plane-geometry questions from the arguments alone, keeping no state between calls.
 * LerpPerimeter takes several steps; the other functions are direct component arithmetic.
 */
#include <cmath>

#include <foundation/math/clamps.h>
#include <foundation/math/plane_geometry.h>

namespace foundation::Math {

float Cross(const engine::Vector2& A, const engine::Vector2& B) {
    return A.y * B.x - A.x * B.y;
}

engine::Vector2 LerpPerimeter(const engine::Rect& rect, float t) {
    const float w = rect.width;
    const float h = rect.height;
    const float perimeterHalf = w + h;
    const float walked = 2.f * perimeterHalf * Repeat01(t);
    // The walk's second half is the first one mirrored through the centre.
    const float e =
        detail::Clamp(walked - perimeterHalf * std::floor(walked / perimeterHalf), 0.f, perimeterHalf);
    // x and y are offsets from the centre. With w 4, h 2 and t 5/12, walked and e are both 5: x
    // stops at the right edge, 2, and y drops from 1 to 0, halfway down that edge.
    float x = -w / 2.f + detail::Min(e, w);
    float y = h / 2.f - detail::Max(0.f, e - w);
    // For the same rectangle t 0.5 gives walked 6 and e 0, the top-left offset (-2, 1), which the
    // sign change turns into the bottom-right one (2, -1).
    if (walked >= perimeterHalf) {
        x = -x;
        y = -y;
    }
    return {rect.x + w / 2.f + x, rect.y + h / 2.f + y};
}

// The size goes negative on an axis where the contained rectangle is the larger one.
engine::Rect GetMovementExtents(const engine::Rect& containing, const engine::Rect& contained) {
    return {containing.x, containing.y, containing.width - contained.width,
            containing.height - contained.height};
}

engine::Rect ToRect(const engine::Bounds& bounds) {
    return {bounds.center.x, bounds.center.y, 2.f * bounds.extents.x, 2.f * bounds.extents.y};
}

engine::Vector3 FarthestPoint(const engine::Bounds& bounds, const engine::Vector3& point) {
    engine::Vector3 result;
    for (glm::length_t i = 0; i < 3; ++i) {
        result[i] = bounds.center[i] < point[i] ? bounds.center[i] - bounds.extents[i]
                                                : bounds.center[i] + bounds.extents[i];
    }
    return result;
}

} // namespace foundation::Math
