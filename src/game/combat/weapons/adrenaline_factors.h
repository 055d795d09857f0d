// The adrenaline factors the weapons apply: while adrenaline is active each is
// max(1, its adrenaline stat), otherwise 1. The cook has no adrenaline yet, so
// every factor is 1.
#pragma once

namespace game::combat::AdrenalineFactors {

/// Multiplies the cone weapon's attacks per second.
inline float AttackSpeedMultiplier() noexcept {
    return 1.f;
}
/// Multiplies the cone's range and the knives' full-flight distance.
inline float BaseAttackRangeMultiplier() noexcept {
    return 1.f;
}

} // namespace game::combat::AdrenalineFactors
