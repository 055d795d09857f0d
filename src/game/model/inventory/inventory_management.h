// InventoryManagement: the one family of operations that adds to, takes from
// and searches stores of stacks. Items match by the item type's equality; a
// search or a take by predicate uses the first matching stack only.
//
// Taking is all or nothing: a take never removes part of what it asks for.
// Counts are unchecked unsigned 64-bit: an add beyond 2^64 - 1 wraps, and a wrap
// to exactly 0 removes the stack.
//
// Items are given as the store's own item type (a Resource converts to an
// ItemUnion on the way in).
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>

#include <game/model/inventory/inventory.h>

namespace game::model::InventoryManagement {

template <class T>
using Stacks = std::span<const StackedObject<T>>;

/// The position of the first stack of the item; -1 when there is none.
template <class T>
std::int32_t FindExisting(Stacks<T> stacks, const std::type_identity_t<T>& item) {
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (stacks[i].obj == item) return static_cast<std::int32_t>(i);
    }
    return -1;
}

/// The position of the first stack that satisfies the predicate; -1 when none does.
template <class T, std::predicate<const StackedObject<T>&> Predicate>
std::int32_t FindExisting(Stacks<T> stacks, Predicate&& predicate) {
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        if (predicate(stacks[i])) return static_cast<std::int32_t>(i);
    }
    return -1;
}

/// A stack of the item exists and its count is not 0.
template <class T>
bool Contains(Stacks<T> stacks, const std::type_identity_t<T>& item) {
    const std::int32_t index = FindExisting(stacks, item);
    return index >= 0 && stacks[static_cast<std::size_t>(index)].stacks != 0;
}

/// The first stack of the item, or nullptr; valid until a stack is added or removed.
template <class T>
const StackedObject<T>* TryGetExisting(Stacks<T> stacks, const std::type_identity_t<T>& item) {
    const std::int32_t index = FindExisting(stacks, item);
    return index >= 0 ? &stacks[static_cast<std::size_t>(index)] : nullptr;
}

/// The sum of the counts (unchecked).
template <class T>
std::uint64_t Sum(Stacks<T> stacks) {
    std::uint64_t sum = 0;
    for (const StackedObject<T>& stack : stacks)
        sum += stack.stacks;
    return sum;
}

/// The sum of the selector's value for each stack (unchecked).
template <class T, class Selector>
    requires std::convertible_to<std::invoke_result_t<Selector&, const StackedObject<T>&>, std::uint64_t>
std::uint64_t Sum(Stacks<T> stacks, Selector&& selector) {
    std::uint64_t sum = 0;
    for (const StackedObject<T>& stack : stacks)
        sum += static_cast<std::uint64_t>(selector(stack));
    return sum;
}

template <class T>
std::uint64_t Total(const Inventory<T>& inventory) {
    return Sum(inventory.Stacks());
}

template <class T, class Selector>
std::uint64_t Total(const Inventory<T>& inventory, Selector&& selector) {
    return Sum(inventory.Stacks(), std::forward<Selector>(selector));
}

template <class T>
ReadOnlyStacks<T> AsReadOnly(const Inventory<T>& inventory) {
    return inventory.AsReadOnly();
}

/// Adds the count to the item's stack (appending one when absent) and raises one
/// change event; a count of 0 changes nothing, raises nothing and gives false.
template <class T>
bool TryAdd(Inventory<T>& inventory, const std::type_identity_t<T>& item, std::uint64_t count) {
    if (count == 0) return false;
    inventory.Set(item, inventory[item] + count);
    return true;
}

template <class T>
bool TryAdd(Inventory<T>& inventory, const StackedObject<T>& stack) {
    return TryAdd(inventory, stack.obj, stack.stacks);
}

/// Takes the count of the item when at least that much is held (one change event,
/// `taken` the item and the count); otherwise changes nothing and gives false with
/// `taken` the item and 0.
template <class T>
bool TryTake(Inventory<T>& inventory, const std::type_identity_t<T>& item, std::uint64_t count,
             StackedObject<T>& taken) {
    // `item` may be a stack's own item, which the take can remove.
    T wanted = item;
    const std::uint64_t held = inventory[wanted];
    if (held < count) {
        taken = StackedObject<T>(std::move(wanted), 0);
        return false;
    }
    inventory.Set(wanted, held - count);
    taken = StackedObject<T>(std::move(wanted), count);
    return true;
}

/// TryTake of the item of the stack at this position (from the first stack that
/// holds that item). Outside 0 .. Count() - 1: false, `taken` the default item and 0.
template <class T>
bool TryTake(Inventory<T>& inventory, std::int32_t index, std::uint64_t count, StackedObject<T>& taken) {
    if (index < 0 || index >= inventory.Count()) {
        taken = StackedObject<T>();
        return false;
    }
    const T item = inventory.Stacks()[static_cast<std::size_t>(index)].obj;
    return TryTake(inventory, item, count, taken);
}

/// TryTake at the first stack that satisfies the predicate.
template <class T, std::predicate<const StackedObject<T>&> Predicate>
bool TryTake(Inventory<T>& inventory, Predicate&& predicate, std::uint64_t count, StackedObject<T>& taken) {
    return TryTake(inventory, FindExisting(inventory.Stacks(), std::forward<Predicate>(predicate)), count,
                   taken);
}

template <class T>
bool TryRemove(Inventory<T>& inventory, std::int32_t index, std::uint64_t count) {
    StackedObject<T> taken;
    return TryTake(inventory, index, count, taken);
}

template <class T, std::predicate<const StackedObject<T>&> Predicate>
bool TryRemove(Inventory<T>& inventory, Predicate&& predicate, std::uint64_t count) {
    StackedObject<T> taken;
    return TryTake(inventory, std::forward<Predicate>(predicate), count, taken);
}

} // namespace game::model::InventoryManagement
