// The adrenaline factors of the cook's movement and weapons: while the cook's
// adrenaline is active each is max(1, its adrenaline stat), otherwise 1, and 1
// as well when there is no cook or it has no adrenaline manager.
#pragma once

namespace game::combat {
class AdrenalineBoostManager;
}

namespace game::combat::AdrenalineFactors {

/// The cook's adrenaline manager, or nullptr.
AdrenalineBoostManager* PlayerAdrenaline() noexcept;
/// Multiplies the cone weapon's attacks per second.
float AttackSpeedMultiplier();
/// Multiplies the cone's range and the knives' full-flight distance.
float BaseAttackRangeMultiplier();
/// Multiplies the cook's walking speed (adrenalineBoostSpeedMultiplier).
float MovementSpeedMultiplier();
/// Multiplies every weapon's damage (adrenalineBoostDamageMultiplier).
float DamageMultiplier();

} // namespace game::combat::AdrenalineFactors
