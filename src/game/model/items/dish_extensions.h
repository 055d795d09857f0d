// DishExtensions: what a dish is worth, from the effective stats' cooking group.
// A value is the recipe's value times a multiplier in single precision,
// truncated toward zero: a negative product is 0, one beyond 2^64 - 1 is 2^64 - 1.
#pragma once

#include <cstdint>

#include <game/model/items/item_union.h>
#include <game/model/stats/stats.h>

namespace game::model::DishExtensions {

/// A plain dish whose recipe has a spice.
bool Seasonable(const Dish& dish) noexcept;
/// Tier 0: 1; tier 1: `cooking.seasoningTier1ValueMultiplier`; any other tier
/// (2, or any byte a file held): `cooking.seasoningTier2ValueMultiplier`.
float SeasoningValueMultiplier(const Dish& dish, const Cooking& cooking) noexcept;
/// The recipe's value times the dish's seasoning multiplier; 0 without a recipe.
std::uint64_t Value(const Dish& dish, const Cooking& cooking) noexcept;
/// A dish's value; 0 for anything but a dish.
std::uint64_t Value(const ItemUnion& item, const Cooking& cooking) noexcept;
/// The dish's value times `cooking.shopSellValueMultiplier`: what the shop pays.
std::uint64_t SellingValue(const Dish& dish, const Cooking& cooking) noexcept;

} // namespace game::model::DishExtensions
