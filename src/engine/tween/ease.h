// The standard eases: functions from linear progress (0 to 1) to eased progress.
// Every ease maps 0 to exactly 0 and 1 to exactly 1; back and elastic eases
// leave that range on the way (overshoot), and nothing clamps them.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The number of eases, for tables that list them all.
inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress for linear progress `t`; `t` outside 0 to 1 extrapolates the formula.
float ApplyEase(Ease ease, float t) noexcept;

} // namespace engine
