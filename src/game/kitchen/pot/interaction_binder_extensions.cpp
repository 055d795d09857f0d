/*
 * Walks the recipe once and returns the bank stack of the ingredient the pot is shortest of,
 * relative to the amount the recipe asks for.
 */
#include <limits>

#include <game/kitchen/pot/interaction_binder_extensions.h>
#include <game/model/inventory/inventory_management.h>

namespace game::kitchen::InteractionBinderExtensions {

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
        // Passing over what the bank lacks lets the other ingredients still be thrown.
        if (bankIndex < 0 || static_cast<std::size_t>(bankIndex) >= bank.size()) continue;
        const auto* inPot = model::InventoryManagement::TryGetExisting(pot, item);
        const std::uint64_t potCount = inPot ? inPot->stacks : 0;
        // Whole division: 3 in the pot against an entry of 2 gives 1, the same as 2 would.
        const std::uint64_t ratio = entry.stacks == 0 ? 0 : potCount / entry.stacks;
        // The strict comparison leaves a tie with the earlier recipe entry.
        if (ratio < smallest) {
            smallest = ratio;
            chosen = bankIndex;
        }
    }
    return chosen;
}

} // namespace game::kitchen::InteractionBinderExtensions
