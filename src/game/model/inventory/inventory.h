// Inventory<T>: an ordered list of stacks with a change event, the one store of
// items in the game (the bank, the pot's ingredients, the run's tally).
//
// Writes through Set keep the list tidy: at most one stack per item, stacks in
// the order they were appended, none with count 0. Stacks read from a save are
// taken as stored and may break that until they are written through Set.
//
// Copies are two named operations, and an inventory has no implicit copy, so
// that code never gets one where it meant the other (the pot's planning must
// not drain the real bank, nor a view write into a copy of it). `Clone` gives a
// new list of the same stacks and no listeners: nothing done to it reaches the
// original. `Share` gives a second inventory over the same list (with no
// listeners of its own); use it only to hand the very same stacks to code that
// writes them. Listeners register on the inventory that owns them, by
// reference; moving an inventory over another replaces its stacks and drops its
// listeners.
//
// An inventory may have no list (WithoutList, or once moved from): its reads
// are empty and a write raises InvalidOperationError.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/event.h>
#include <game/model/inventory/stacked_object.h>

namespace game::model {

namespace detail {

template <class T>
struct StackList {
    std::vector<StackedObject<T>> stacks;
    /// Grows whenever a stack is added or removed, so that running enumerations notice.
    std::uint64_t shape = 0;
};

[[noreturn]] inline void ThrowModifiedDuringEnumeration() {
    throw engine::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
}

} // namespace detail

/// Walks the stacks of a list in order; raises InvalidOperationError at its next
/// step once a stack has been added or removed (a count changed in place is fine).
template <class T>
class StackIterator {
public:
    using value_type = StackedObject<T>;
    using difference_type = std::ptrdiff_t;

    StackIterator() = default;
    StackIterator(const detail::StackList<T>* list, std::size_t index) noexcept
        : _list(list)
        , _index(index)
        , _shape(list ? list->shape : 0) {}

    const StackedObject<T>& operator*() const {
        Check();
        if (_index >= _list->stacks.size()) throw engine::IndexOutOfRangeError();
        return _list->stacks[_index];
    }
    const StackedObject<T>* operator->() const { return &**this; }
    StackIterator& operator++() {
        Check();
        ++_index;
        return *this;
    }
    StackIterator operator++(int) {
        StackIterator before = *this;
        ++*this;
        return before;
    }
    /// The end is wherever the list ends now.
    bool operator==(const StackIterator& other) const noexcept { return Position() == other.Position(); }

private:
    void Check() const {
        if (_list && _list->shape != _shape) detail::ThrowModifiedDuringEnumeration();
    }
    std::size_t Position() const noexcept {
        if (!_list) return 0;
        return _index < _list->stacks.size() ? _index : _list->stacks.size();
    }

    const detail::StackList<T>* _list = nullptr;
    std::size_t _index = 0;
    std::uint64_t _shape = 0;
};

/// A read-only view of an inventory's stacks that may be kept: it holds the list
/// and always shows its current stacks. Empty for an inventory without a list.
template <class T>
class ReadOnlyStacks {
public:
    ReadOnlyStacks() = default;
    explicit ReadOnlyStacks(std::shared_ptr<const detail::StackList<T>> list) noexcept
        : _list(std::move(list)) {}

    std::size_t size() const noexcept { return _list ? _list->stacks.size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    /// Raises engine::IndexOutOfRangeError past the end.
    const StackedObject<T>& operator[](std::size_t index) const {
        if (index >= size()) throw engine::IndexOutOfRangeError();
        return _list->stacks[index];
    }
    StackIterator<T> begin() const noexcept { return {_list.get(), 0}; }
    StackIterator<T> end() const noexcept { return {_list.get(), size()}; }
    /// The stacks as they are now; valid until a stack is added or removed.
    std::span<const StackedObject<T>> Span() const noexcept {
        return _list ? std::span<const StackedObject<T>>(_list->stacks) : std::span<const StackedObject<T>>();
    }

private:
    std::shared_ptr<const detail::StackList<T>> _list;
};

template <class T>
class Inventory {
public:
    using Stack = StackedObject<T>;
    using ChangedEvent = engine::Event<const T&, std::uint64_t>;

    /// The room a new inventory reserves.
    static constexpr std::size_t DEFAULT_CAPACITY = 32;

    Inventory()
        : Inventory(DEFAULT_CAPACITY) {}
    explicit Inventory(std::size_t capacity)
        : _list(std::make_shared<detail::StackList<T>>()) {
        _list->stacks.reserve(capacity);
    }
    /// An inventory without a list, as an emptied record holds.
    static Inventory WithoutList() { return Inventory(NoList{}); }

    /// No implicit copies: Clone or Share says which copy is meant.
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;
    /// A new inventory with the other's list and listeners; the other is left without a list.
    Inventory(Inventory&& other) noexcept
        : _list(std::move(other._list))
        , _changed(std::move(other._changed)) {}
    /// Takes the other's list (a save replacing the bank in place) and drops this
    /// inventory's listeners, which subscribe again; references to it stay valid.
    Inventory& operator=(Inventory&& other) noexcept {
        if (this != &other) {
            _list = std::move(other._list);
            _changed.Clear(); // safe inside a raise of this very event
        }
        return *this;
    }
    ~Inventory() = default;

    /// A new list holding a copy of these stacks in order, and no listeners.
    Inventory Clone() const {
        Inventory clone = WithoutList();
        clone._list = CopyOfList();
        return clone;
    }
    /// Another inventory over this very list (writes through either reach both), with no listeners.
    Inventory Share() const {
        Inventory shared = WithoutList();
        shared._list = _list;
        return shared;
    }

    /// Raised with (item, count after the change) by every write through Set, in
    /// subscription order, inside the write.
    ChangedEvent& InventoryChanged() noexcept { return _changed; }

    bool HasList() const noexcept { return _list != nullptr; }
    explicit operator bool() const noexcept { return HasList(); }
    bool Empty() const noexcept { return Count() == 0; }
    /// The number of stacks; 0 without a list.
    std::int32_t Count() const noexcept {
        return _list ? static_cast<std::int32_t>(_list->stacks.size()) : 0;
    }

    /// The count of the first stack of this item; 0 when there is none.
    std::uint64_t operator[](const T& item) const noexcept {
        const Stack* stack = Find(item);
        return stack ? stack->stacks : 0;
    }
    /// The count of the stack at this position; 0 outside 0 .. Count() - 1.
    std::uint64_t CountAt(std::int32_t index) const noexcept {
        if (index < 0 || index >= Count()) return 0;
        return _list->stacks[static_cast<std::size_t>(index)].stacks;
    }

    /// Writes the item's count: in place when it has a stack, removing the stack
    /// for 0 (later stacks move up), appending one otherwise. Raises
    /// InventoryChanged, also when the count is unchanged; only a 0 written for an
    /// absent item changes nothing and raises nothing. `item` may be a stack's own
    /// item (`Stacks()[0].obj`): the event gets a copy taken before any change.
    void Set(const T& item, std::uint64_t count) {
        std::vector<Stack>& stacks = List().stacks;
        auto found =
            std::find_if(stacks.begin(), stacks.end(), [&](const Stack& s) { return s.obj == item; });
        if (found == stacks.end() && count == 0) return;
        const T changed = item;
        if (found != stacks.end()) {
            if (count != 0) {
                found->stacks = count;
            } else {
                stacks.erase(found);
                ++_list->shape;
            }
        } else {
            stacks.emplace_back(changed, count);
            ++_list->shape;
        }
        _changed.Raise(changed, count);
    }

    /// Removes every stack and raises nothing: listeners refresh by other means.
    void Clear() {
        if (!_list) return;
        _list->stacks.clear();
        ++_list->shape;
    }

    /// Replaces the stacks, taken as they are (a read from a file); raises nothing.
    void Assign(std::vector<Stack> stacks) {
        if (!_list) _list = std::make_shared<detail::StackList<T>>();
        _list->stacks = std::move(stacks);
        ++_list->shape;
    }

    /// The stacks as they are now; valid until a stack is added or removed.
    std::span<const Stack> Stacks() const noexcept {
        return _list ? std::span<const Stack>(_list->stacks) : std::span<const Stack>();
    }
    ReadOnlyStacks<T> AsReadOnly() const noexcept { return ReadOnlyStacks<T>(_list); }
    StackIterator<T> begin() const noexcept { return {_list.get(), 0}; }
    StackIterator<T> end() const noexcept { return {_list.get(), _list ? _list->stacks.size() : 0}; }

    /// Expires when this inventory object is destroyed; references to it watch this.
    std::weak_ptr<const void> Lifetime() const {
        if (!_lifetime) _lifetime = std::make_shared<char>();
        return _lifetime;
    }

private:
    struct NoList {};
    explicit Inventory(NoList) noexcept {}

    const Stack* Find(const T& item) const noexcept {
        if (!_list) return nullptr;
        for (const Stack& stack : _list->stacks) {
            if (stack.obj == item) return &stack;
        }
        return nullptr;
    }
    detail::StackList<T>& List() {
        if (!_list) throw engine::InvalidOperationError("The inventory has no list of stacks.");
        return *_list;
    }
    std::shared_ptr<detail::StackList<T>> CopyOfList() const {
        auto copy = std::make_shared<detail::StackList<T>>();
        if (_list) {
            copy->stacks.reserve(std::max(_list->stacks.capacity(), DEFAULT_CAPACITY));
            copy->stacks = _list->stacks;
        }
        return copy;
    }

    std::shared_ptr<detail::StackList<T>> _list;
    ChangedEvent _changed;
    // Per object, never moved or copied: a moved-to inventory is a new object.
    mutable std::shared_ptr<const void> _lifetime;
};

} // namespace game::model
