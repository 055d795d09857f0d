/*
 * Prices dishes in a chain: the recipe's value is scaled by the seasoning multiplier, and the
 * selling value scales that result again. Both steps go through Times, so the first is cut to a
 * whole number before the second begins.
 */
#include <engine/core/numeric.h>
#include <game/model/items/dish_extensions.h>

namespace game::model::DishExtensions {
namespace {

std::uint64_t Times(std::uint64_t value, float multiplier) noexcept {
    // A float carries 24 significant bits, so a large value may already round here: 16777217
    // becomes 16777216.
    const float product = static_cast<float>(value) * multiplier;
    return engine::SaturatingCast<std::uint64_t>(static_cast<double>(product));
}

} // namespace

bool Seasonable(const Dish& dish) noexcept {
    const Recipe* recipe = dish.GetRecipe();
    return dish.tier == 0 && recipe && recipe->Spice();
}

float SeasoningValueMultiplier(const Dish& dish, const Cooking& cooking) noexcept {
    switch (dish.tier) {
    case 0:
        return 1.f;
    case 1:
        return cooking.seasoningTier1ValueMultiplier;
    default:
        return cooking.seasoningTier2ValueMultiplier;
    }
}

std::uint64_t Value(const Dish& dish, const Cooking& cooking) noexcept {
    const Recipe* recipe = dish.GetRecipe();
    return recipe ? Times(recipe->Value(), SeasoningValueMultiplier(dish, cooking)) : 0;
}

std::uint64_t Value(const ItemUnion& item, const Cooking& cooking) noexcept {
    return item.IsDish() ? Value(item.AsDish(), cooking) : 0;
}

std::uint64_t SellingValue(const Dish& dish, const Cooking& cooking) noexcept {
    // Starts from the truncated value: 5 at 1.5 is 7, and 7 at 1.4 sells for 9, although 5 * 1.5 *
    // 1.4 is 10.5.
    return Times(Value(dish, cooking), cooking.shopSellValueMultiplier);
}

} // namespace game::model::DishExtensions
