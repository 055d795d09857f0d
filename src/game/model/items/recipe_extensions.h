// RecipeExtensions: the pot's questions about a recipe's ingredients. Entries
// name their ingredient by identifier, so one ingredient in several entries is
// one requirement, the sum of their counts; inventory stacks match the plain
// resource item. An entry without a resource (an authoring slip) requires nothing.
#pragma once

#include <cstdint>
#include <span>

#include <game/model/inventory/inventory.h>
#include <game/model/items/item_union.h>

namespace game::model::RecipeExtensions {

using Entries = std::span<const Recipe::Entry>;
using ItemStacks = std::span<const StackedObject<ItemUnion>>;

/// The index is below 1, or no earlier entry names the same ingredient.
bool IsFirstRequirement(Entries entries, std::int32_t index);
/// The sum of the counts of every entry of this ingredient (unchecked).
std::uint64_t GetRequiredStacks(Entries entries, const Resource& ingredient);

/// Every distinct ingredient, in entry order, is held at least as often as the
/// recipe requires it (summing every stack of it); true without entries.
bool CanMakeRecipe(Entries entries, ItemStacks stacks);
/// Some ingredient of the recipe is held at all; false without entries.
bool HasAnyIngredientForRecipe(Entries entries, ItemStacks stacks);
/// Takes each distinct ingredient's requirement, in entry order, from the first
/// stack that holds it (all or nothing per ingredient). The first that cannot be
/// taken gives false at once, and the ingredients taken before it stay taken:
/// test CanMakeRecipe first. A requirement of 0 takes nothing and is met.
bool TryRemoveRecipeIngredientsFromInventory(Entries entries, Inventory<ItemUnion>& inventory);
/// Some entry names the ingredient.
bool Contains(Entries entries, const Resource& ingredient);
/// `needed` is the recipe's requirement of the ingredient (0 when it does not use
/// it); the result is whether the stacks hold at least that many.
bool HasEnoughOfIngredientForRecipe(Entries entries, const Resource& ingredient, ItemStacks stacks,
                                    std::uint64_t& needed);

} // namespace game::model::RecipeExtensions
