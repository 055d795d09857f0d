// InteractionBinderExtensions: the rules by which the stations' binders choose
// what the cook's input moves next.
//
// Which ingredient the pot wants next, so that its store fills evenly in
// proportion to the recipe. Each recipe entry is judged on its own (an
// ingredient listed twice, by each entry's count): its ratio is the pot's count
// of the ingredient divided, as a whole number, by the entry's count. Whole
// quotients fill the pot entry by entry in recipe order until each entry's
// count is reached, then one whole multiple of the recipe at a time.
//
// Which carried dish goes to the seasoning station. A carried item is
// seasonable when it is a plain dish whose recipe names a spice; its spice is
// available when the given stacks hold it with a count above 0. Dishes of other
// tiers are never chosen and never reported as missing a spice. No carried list
// (nullptr) gives the empty dish.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <game/model/inventory/stacked_object.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>
#include <game/model/items/recipe.h>

namespace game::kitchen::InteractionBinderExtensions {

/// The bank position of the first entry with the smallest ratio among the ingredients the bank
/// holds a stack of; -1 when there is none (also for a recipe without entries). An entry count of
/// 0 gives a ratio of 0.
std::int32_t FindOptimalIngredient(std::span<const model::Recipe::Entry> recipe,
                                   std::span<const model::StackedObject<model::ItemUnion>> bank,
                                   std::span<const model::StackedObject<model::ItemUnion>> pot);

using SpiceStacks = std::span<const model::StackedObject<model::ItemUnion>>;

/// The seasonable carried dish with an available spice of the highest value, ties going to the
/// higher recipe level, then to the one carried first.
model::Dish FindOptimalDish(SpiceStacks available, const std::vector<model::ItemUnion>* carried);
/// The same as FindOptimalDish.
model::Dish FindFirstSeasonableDishWithSpice(SpiceStacks available,
                                             const std::vector<model::ItemUnion>* carried);
/// The first seasonable carried dish, in carried order, whose spice is not available.
model::Dish FindFirstSeasonableDishMissingSpice(SpiceStacks available,
                                                const std::vector<model::ItemUnion>* carried);

} // namespace game::kitchen::InteractionBinderExtensions
