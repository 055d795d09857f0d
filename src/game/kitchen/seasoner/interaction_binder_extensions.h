// InteractionBinderExtensions: which carried dish goes to the seasoning
// station. A carried item is seasonable when it is a plain dish whose recipe
// names a spice; its spice is available when the given stacks hold it with a
// count above 0. Dishes of other tiers are never chosen and never reported as
// missing a spice. No carried list (nullptr) gives the empty dish.
#pragma once

#include <span>
#include <vector>

#include <game/model/inventory/stacked_object.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>

namespace game::kitchen::InteractionBinderExtensions {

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
