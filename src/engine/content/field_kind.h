// Field kinds: how each C++ type that a described field may have is read from
// content, applied to a new object and copied from a live one.
//
//   static std::optional<Value> Read(const ContentNode&, ReadContext&);   // reports errors, nothing on error
//   static void Apply(const Value&, K& member, const ApplyContext&);      // never fails
//   static void Copy(const K& original, K& member, const CloneContext&);  // remaps references
//
// This header holds the scalars: bool, the integers (range-checked), float,
// double, text and registered enums (by their value names). The other kinds
// live beside it and are all reached through schema.h.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <engine/content/content_node.h>
#include <engine/content/field_context.h>
#include <engine/content/scalar_reader.h>
#include <engine/content/value.h>
#include <engine/core/type_name.h>

namespace engine {

template <class K>
struct FieldKind; // specialised for every type a field may have

template <class K>
concept FieldType = requires(const ContentNode& node, ReadContext& read, const Value& value, K& member,
                             const K& original, const ApplyContext& apply, const CloneContext& clone) {
    { FieldKind<K>::Read(node, read) } -> std::same_as<std::optional<Value>>;
    FieldKind<K>::Apply(value, member, apply);
    FieldKind<K>::Copy(original, member, clone);
};

/// Kinds whose members hold the value itself: applying and copying assign it.
template <class K>
struct LeafKind {
    static void Apply(const Value& value, K& member, const ApplyContext&) {
        if (const auto* leaf = std::get_if<std::any>(&value.data)) member = std::any_cast<const K&>(*leaf);
    }
    static void Copy(const K& original, K& member, const CloneContext&) { member = original; }
};

/// Wraps a reader's result in a leaf value.
template <class K, class Read>
std::optional<Value> LeafOf(const std::optional<Read>& read) {
    if (!read) return std::nullopt;
    return Value::Leaf(static_cast<K>(*read));
}

template <>
struct FieldKind<bool> : LeafKind<bool> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<bool>(detail::ReadBool(node, context));
    }
};

template <std::integral I>
    requires(!std::is_same_v<I, bool>)
struct FieldKind<I> : LeafKind<I> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        if constexpr (std::is_signed_v<I>) {
            return LeafOf<I>(detail::ReadSigned(node, context, std::numeric_limits<I>::min(),
                                                std::numeric_limits<I>::max()));
        } else {
            return LeafOf<I>(detail::ReadUnsigned(node, context, std::numeric_limits<I>::max()));
        }
    }
};

template <>
struct FieldKind<float> : LeafKind<float> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<float>(detail::ReadFloat(node, context));
    }
};

template <>
struct FieldKind<double> : LeafKind<double> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<double>(detail::ReadDouble(node, context));
    }
};

template <>
struct FieldKind<std::string> : LeafKind<std::string> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<std::string>(detail::ReadText(node, context));
    }
};

template <class E>
    requires std::is_enum_v<E>
struct FieldKind<E> : LeafKind<E> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        const auto value = detail::ReadEnum(node, context, typeid(E), ShortTypeName(typeid(E)));
        if (!value) return std::nullopt;
        return Value::Leaf(static_cast<E>(static_cast<std::underlying_type_t<E>>(*value)));
    }
};

/// Kinds made of numbers, on which range rules may be set.
template <class K>
struct IsNumericField : std::bool_constant<std::is_arithmetic_v<K> && !std::is_same_v<K, bool>> {};

} // namespace engine
