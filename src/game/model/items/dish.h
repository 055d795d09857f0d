// Dish: a recipe cooked to a tier: 0 plain, 1 seasoned, 2 extra seasoned. Two
// dishes are equal when they are of the same recipe object and tier.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include <engine/core/ref.h>
#include <game/model/items/recipe.h>

namespace game::model {

struct Dish {
    engine::Ref<const Recipe> recipe;
    std::uint8_t tier = 0;

    Dish() = default;
    Dish(const Recipe* cooked, std::uint8_t cookedTier) noexcept
        : recipe(cooked)
        , tier(cookedTier) {}

    /// The recipe cooked, or nullptr.
    const Recipe* GetRecipe() const noexcept { return recipe.TryGet(); }
    /// The recipe exists.
    explicit operator bool() const noexcept { return recipe.IsAlive(); }

    friend bool operator==(const Dish& a, const Dish& b) noexcept {
        return a.recipe == b.recipe && a.tier == b.tier;
    }

    /// "{recipe} - Tier {tier}".
    std::string ToString() const;
};

} // namespace game::model

template <>
struct std::hash<game::model::Dish> {
    std::size_t operator()(const game::model::Dish& dish) const noexcept {
        return std::hash<engine::Ref<const game::model::Recipe>>{}(dish.recipe) * 31u + dish.tier;
    }
};
