// Tests over layer masks: 32-bit sets of the engine's layers, bit i for layer i.
// Layer numbers are taken modulo 32.
#pragma once

#include <bit>
#include <cstdint>

namespace foundation::MaskExtensions {

constexpr std::uint32_t ToMask(std::int32_t index) noexcept {
    return std::uint32_t{1} << (static_cast<std::uint32_t>(index) & 31u);
}

constexpr bool Contains(std::uint32_t mask, std::int32_t layer) noexcept {
    return (mask | ToMask(layer)) == mask;
}

/// The lowest layer in the mask, 0 to 31; 32 for an empty mask.
constexpr std::int32_t LayerIndex(std::uint32_t mask) noexcept {
    return std::countr_zero(mask);
}

} // namespace foundation::MaskExtensions
