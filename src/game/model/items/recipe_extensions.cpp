#include <game/model/inventory/inventory_management.h>
#include <game/model/items/recipe_extensions.h>

namespace game::model::RecipeExtensions {
namespace {

const Resource* IngredientOf(const Recipe::Entry& entry) noexcept {
    return entry.obj.TryGet();
}

bool Names(const Recipe::Entry& entry, const ContentId& id) noexcept {
    const Resource* ingredient = IngredientOf(entry);
    return ingredient && ingredient->Id() == id;
}

std::uint64_t Required(Entries entries, const ContentId& id) noexcept {
    std::uint64_t required = 0;
    for (const Recipe::Entry& entry : entries) {
        if (Names(entry, id)) required += entry.stacks;
    }
    return required;
}

std::uint64_t Held(ItemStacks stacks, const Resource& ingredient) noexcept {
    const ItemUnion item(ingredient);
    std::uint64_t held = 0;
    for (const StackedObject<ItemUnion>& stack : stacks) {
        if (stack.obj == item) held += stack.stacks;
    }
    return held;
}

/// Calls `visit` with each distinct ingredient at its first entry and its whole
/// requirement, until `visit` gives false; gives whether every call gave true.
template <class Visit>
bool ForEachRequirement(Entries entries, Visit&& visit) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Resource* ingredient = IngredientOf(entries[i]);
        if (!ingredient || !IsFirstRequirement(entries, static_cast<std::int32_t>(i))) continue;
        if (!visit(*ingredient, Required(entries, ingredient->Id()))) return false;
    }
    return true;
}

} // namespace

bool IsFirstRequirement(Entries entries, std::int32_t index) {
    if (index < 1) return true;
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= entries.size()) return true;
    const Resource* ingredient = IngredientOf(entries[at]);
    if (!ingredient) return true;
    for (std::size_t i = 0; i < at; ++i) {
        if (Names(entries[i], ingredient->Id())) return false;
    }
    return true;
}

std::uint64_t GetRequiredStacks(Entries entries, const Resource& ingredient) {
    return Required(entries, ingredient.Id());
}

bool CanMakeRecipe(Entries entries, ItemStacks stacks) {
    return ForEachRequirement(entries, [&](const Resource& ingredient, std::uint64_t required) {
        return Held(stacks, ingredient) >= required;
    });
}

bool HasAnyIngredientForRecipe(Entries entries, ItemStacks stacks) {
    // Stops at the first ingredient held.
    return !ForEachRequirement(
        entries, [&](const Resource& ingredient, std::uint64_t) { return Held(stacks, ingredient) == 0; });
}

bool TryRemoveRecipeIngredientsFromInventory(Entries entries, Inventory<ItemUnion>& inventory) {
    return ForEachRequirement(entries, [&](const Resource& ingredient, std::uint64_t required) {
        // A requirement of none is met as CanMakeRecipe meets it, held or not: there is nothing
        // to take, and asking for a stack of it would fail every cook of such a recipe.
        if (required == 0) return true;
        const ItemUnion item(ingredient);
        return InventoryManagement::TryRemove(
            inventory, [&](const StackedObject<ItemUnion>& stack) { return stack.obj == item; }, required);
    });
}

bool Contains(Entries entries, const Resource& ingredient) {
    for (const Recipe::Entry& entry : entries) {
        if (Names(entry, ingredient.Id())) return true;
    }
    return false;
}

bool HasEnoughOfIngredientForRecipe(Entries entries, const Resource& ingredient, ItemStacks stacks,
                                    std::uint64_t& needed) {
    needed = Required(entries, ingredient.Id());
    return Held(stacks, ingredient) >= needed;
}

} // namespace game::model::RecipeExtensions
