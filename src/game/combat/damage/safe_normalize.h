// The combat code's normalising of 2D directions: a vector of length 0.00001
// or less has no direction and gives the zero vector.
#pragma once

#include <cmath>

#include <engine/core/math_types.h>

namespace game::combat {

inline constexpr float MINIMUM_DIRECTION_LENGTH = 0.00001f;

inline engine::Vector2 SafeNormalize(engine::Vector2 vector) noexcept {
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    return length > MINIMUM_DIRECTION_LENGTH ? vector / length : engine::Vector2(0.f);
}

} // namespace game::combat
