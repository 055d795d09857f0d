// InteractionBinderExtensions: which ingredient the pot wants next, so that its
// store fills evenly in proportion to the recipe. Each recipe entry is judged
// on its own (an ingredient listed twice, by each entry's count): its ratio is
// the pot's count of the ingredient divided, as a whole number, by the entry's
// count. Whole quotients fill the pot entry by entry in recipe order until each
// entry's count is reached, then one whole multiple of the recipe at a time.
#pragma once

#include <cstdint>
#include <span>

#include <game/model/inventory/stacked_object.h>
#include <game/model/items/item_union.h>
#include <game/model/items/recipe.h>

namespace game::kitchen::InteractionBinderExtensions {

/// The bank position of the first entry with the smallest ratio among the ingredients the bank
/// holds a stack of; -1 when there is none (also for a recipe without entries). An entry count of
/// 0 gives a ratio of 0.
std::int32_t FindOptimalIngredient(std::span<const model::Recipe::Entry> recipe,
                                   std::span<const model::StackedObject<model::ItemUnion>> bank,
                                   std::span<const model::StackedObject<model::ItemUnion>> pot);

} // namespace game::kitchen::InteractionBinderExtensions
