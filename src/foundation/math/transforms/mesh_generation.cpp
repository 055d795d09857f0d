/*
 * Builds a thick line as four corners, by turning a half-thickness offset square to the segment at
 * each end and copying the results into the caller's span.
 */
#include <cmath>

#include <engine/core/errors.h>
#include <foundation/math/angles.h>
#include <foundation/math/transforms/mesh_generation.h>
#include <foundation/math/transforms/transform_extensions.h>

namespace foundation::MeshGeneration {

void CreateLineQuad(float halfThickness, engine::Vector2 point1, engine::Vector2 point2,
                    std::span<engine::Vector2> output) {
    using TransformExtensions::Rotate2DRad;
    const float forward = std::atan2(point2.y - point1.y, point2.x - point1.x);
    // This angle is half a turn from forward, so subtracting a quarter circle here and adding one
    // to forward gives the same normal; both ends therefore list their corners in the same side
    // order.
    const float backward = std::atan2(point1.y - point2.y, point1.x - point2.x);
    const engine::Vector2 left(-halfThickness, 0.f);
    const engine::Vector2 right(halfThickness, 0.f);
    // For half-thickness 1 and the segment (0, 0) to (4, 0) the corners are (0, -1), (0, 1), (4,
    // -1), (4, 1): a zigzag, not a walk round the outline.
    const engine::Vector2 corners[4] = {
        point1 + Rotate2DRad(left, forward + Math::Radians::QUARTER_CIRCLE),
        point1 + Rotate2DRad(right, forward + Math::Radians::QUARTER_CIRCLE),
        point2 + Rotate2DRad(left, backward - Math::Radians::QUARTER_CIRCLE),
        point2 + Rotate2DRad(right, backward - Math::Radians::QUARTER_CIRCLE),
    };
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= output.size()) throw engine::IndexOutOfRangeError();
        output[i] = corners[i];
    }
}

} // namespace foundation::MeshGeneration
