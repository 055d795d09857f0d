/*
 * Chooses a carried dish for seasoning: the most valuable one whose spice is in the given stacks,
 * or the first one whose spice is not. Both searches skip items that are not seasonable dishes,
 * and return an empty dish when nothing fits or the carried list is null.
 */
#include <game/combat/player/player_stats.h>
#include <game/kitchen/seasoner/interaction_binder_extensions.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/items/dish_extensions.h>

namespace game::kitchen::InteractionBinderExtensions {

namespace {

// Reads the dish's recipe, so callers test the dish first.
bool SpiceAvailable(SpiceStacks available, const model::Dish& dish) {
    return model::InventoryManagement::Contains(available, model::ItemUnion(dish.GetRecipe()->Spice()));
}

} // namespace

model::Dish FindOptimalDish(SpiceStacks available, const std::vector<model::ItemUnion>* carried) {
    if (!carried) return {};
    const model::Cooking& cooking = combat::CurrentStats().cooking;
    model::Dish best;
    std::uint64_t bestValue = 0;
    std::int32_t bestLevel = 0;
    for (const model::ItemUnion& item : *carried) {
        const model::Dish dish = item.AsDish();
        if (!dish || !model::DishExtensions::Seasonable(dish) || !SpiceAvailable(available, dish)) continue;
        const std::uint64_t value = model::DishExtensions::Value(dish, cooking);
        const std::int32_t level = dish.GetRecipe()->RecipeLevel();
        // The empty-best test admits a first candidate even at value 0. Equal values go to the
        // higher recipe level, and a full tie keeps the earlier item.
        if (!best || value > bestValue || (value == bestValue && level > bestLevel)) {
            best = dish;
            bestValue = value;
            bestLevel = level;
        }
    }
    return best;
}

model::Dish FindFirstSeasonableDishWithSpice(SpiceStacks available,
                                             const std::vector<model::ItemUnion>* carried) {
    // Gives the most valuable match, not the first in carrying order.
    return FindOptimalDish(available, carried);
}

model::Dish FindFirstSeasonableDishMissingSpice(SpiceStacks available,
                                                const std::vector<model::ItemUnion>* carried) {
    if (!carried) return {};
    for (const model::ItemUnion& item : *carried) {
        const model::Dish dish = item.AsDish();
        if (dish && model::DishExtensions::Seasonable(dish) && !SpiceAvailable(available, dish)) return dish;
    }
    return {};
}

} // namespace game::kitchen::InteractionBinderExtensions
