// Geometry for the interface's line graphic.
#pragma once

#include <span>

#include <engine/core/math_types.h>

namespace foundation::MeshGeneration {

/// Writes the corners of a quad of half-thickness `halfThickness` round the
/// segment, with n the unit normal on the right of point1 -> point2:
/// point1 + h n, point1 - h n, point2 + h n, point2 - h n. An output shorter
/// than four raises IndexOutOfRangeError after the points that fit are written.
void CreateLineQuad(float halfThickness, engine::Vector2 point1, engine::Vector2 point2,
                    std::span<engine::Vector2> output);

} // namespace foundation::MeshGeneration
