// StackedObject<T>: an item and how many of it, the one element of every store
// of items (inventories, recipe ingredients, skill costs). Counts are unsigned
// 64-bit and unchecked: + - * wrap modulo 2^64, / by 0 gives 0.
//
// Authored as `{ obj: resources/goo, stacks: 3 }` once the stack type is
// registered as a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <engine/content/schema.h>

namespace game::model {

template <class T>
struct StackedObject {
    T obj{};
    std::uint64_t stacks = 0;

    StackedObject() = default;
    StackedObject(T item, std::uint64_t count)
        : obj(std::move(item))
        , stacks(count) {}

    static void Describe(engine::Schema<StackedObject>& schema) {
        schema.Field("obj", &StackedObject::obj);
        schema.Field("stacks", &StackedObject::stacks);
    }

    StackedObject operator+(std::uint64_t count) const { return {obj, stacks + count}; }
    StackedObject operator-(std::uint64_t count) const { return {obj, stacks - count}; }
    StackedObject operator*(std::uint64_t count) const { return {obj, stacks * count}; }
    StackedObject operator/(std::uint64_t count) const { return {obj, count == 0 ? 0 : stacks / count}; }

    /// Equal items (by the item's own equality) and equal counts.
    friend bool operator==(const StackedObject& a, const StackedObject& b) {
        return a.obj == b.obj && a.stacks == b.stacks;
    }

    /// "{item} x{count}", with the item's own text.
    std::string ToString() const {
        if constexpr (requires { obj.ToString(); }) {
            return obj.ToString() + " x" + std::to_string(stacks);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(obj)) + " x" + std::to_string(stacks);
        } else if constexpr (requires { obj->Name(); }) {
            return (obj ? obj->Name() : std::string()) + " x" + std::to_string(stacks);
        } else {
            return "x" + std::to_string(stacks);
        }
    }
};

} // namespace game::model

template <class T>
    requires requires(const T& item) { std::hash<T>{}(item); }
struct std::hash<game::model::StackedObject<T>> {
    std::size_t operator()(const game::model::StackedObject<T>& stack) const noexcept {
        const std::size_t item = std::hash<T>{}(stack.obj);
        return item ^
               (std::hash<std::uint64_t>{}(stack.stacks) + 0x9e3779b97f4a7c15ull + (item << 6) + (item >> 2));
    }
};
