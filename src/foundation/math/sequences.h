// The Halton low-discrepancy sequence and two wave shapes.
#pragma once

#include <cstdint>

namespace foundation::Math {

/// Element `index` of the radical-inverse sequence in `base`, in 0 to 1: base 2
/// gives 0.5, 0.25, 0.75, 0.125 for the indices 1 to 4. An index below 1 gives
/// not-a-number; a base below 2 raises ArgumentError.
float Halton(std::int32_t base, std::int32_t index);

/// 2 |f - floor(f + 0.5)| - 1: -1 at whole numbers, 0 at the halves. Its range
/// is -1 to 0.
float TriangleWave(float f);

/// +1 while the fraction of f is below 0.5, -1 from there to the next whole number.
float SquareWave(float f);

} // namespace foundation::Math
