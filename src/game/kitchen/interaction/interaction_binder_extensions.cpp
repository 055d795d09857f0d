/*
 * Chooses, without changing any stacks, which dish to season and which ingredient to move into the
 * pot. Both choices are single passes that keep the best candidate so far and replace it only by a
 * strictly better one, so list order settles full ties. Dishes are ranked by value under the
 * current cooking stats, ingredients by how many whole times the pot already covers their recipe
 * entry.
 */
#include <limits>

#include <game/combat/player/player_stats.h>
#include <game/kitchen/interaction/interaction_binder_extensions.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/items/dish_extensions.h>

namespace game::kitchen::InteractionBinderExtensions {

namespace {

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
        // The order matters: the spice lookup goes through the dish's recipe, so it runs only for
        // a dish that exists and is seasonable.
        if (!dish || !model::DishExtensions::Seasonable(dish) || !SpiceAvailable(available, dish)) continue;
        const std::uint64_t value = model::DishExtensions::Value(dish, cooking);
        const std::int32_t level = dish.GetRecipe()->RecipeLevel();
        // The test for an empty `best` lets a first dish of value 0 win. With values 10, 12, 12
        // and levels 1, 1, 3, the third dish is chosen.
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
    return FindOptimalDish(available, carried);
}

model::Dish FindFirstSeasonableDishMissingSpice(SpiceStacks available,
                                                const std::vector<model::ItemUnion>* carried) {
    if (!carried) return {};
    for (const model::ItemUnion& item : *carried) {
        const model::Dish dish = item.AsDish();
        // The spice test is the opposite of the one in FindOptimalDish, so with the same stacks a
        // seasonable dish is a candidate for just one of the two.
        if (dish && model::DishExtensions::Seasonable(dish) && !SpiceAvailable(available, dish)) return dish;
    }
    return {};
}

std::int32_t FindOptimalIngredient(std::span<const model::Recipe::Entry> recipe,
                                   std::span<const model::StackedObject<model::ItemUnion>> bank,
                                   std::span<const model::StackedObject<model::ItemUnion>> pot) {
    constexpr std::uint64_t ABSENT = std::numeric_limits<std::uint64_t>::max();
    // One pass over the entries with running minimum: nothing to allocate.
    std::int32_t chosen = -1;
    std::uint64_t smallest = ABSENT;
    for (const model::Recipe::Entry& entry : recipe) {
        const model::Resource* ingredient = entry.obj.TryGet();
        if (!ingredient) continue;
        const model::ItemUnion item(*ingredient);
        const std::int32_t bankIndex = model::InventoryManagement::FindExisting(bank, item);
        // An ingredient the bank lacks is skipped, however badly the pot needs it, so the recipe's
        // other entries can still be filled.
        if (bankIndex < 0 || static_cast<std::size_t>(bankIndex) >= bank.size()) continue;
        const auto* inPot = model::InventoryManagement::TryGetExisting(pot, item);
        const std::uint64_t potCount = inPot ? inPot->stacks : 0;
        const std::uint64_t ratio = entry.stacks == 0 ? 0 : potCount / entry.stacks;
        // For a recipe of 2 A and 1 B with both in the bank, an empty pot gives ratios 0 and 0 and
        // takes A. With 1 A the ratio is still 0, so A comes again; with 2 A the ratios are 1 and
        // 0, so B follows.
        if (ratio < smallest) {
            smallest = ratio;
            chosen = bankIndex;
        }
    }
    return chosen;
}

} // namespace game::kitchen::InteractionBinderExtensions
