// Field kinds of lists (std::vector of any field kind) and optional values
// (std::optional: null in content is an empty optional, anything else its value).
#pragma once

#include <optional>
#include <vector>

#include <engine/content/field_kind.h>

namespace engine {

/// A YAML list; null is an empty list. Elements that fail leave the whole list at its default.
template <class K>
struct FieldKind<std::vector<K>> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        if (node.IsNull()) return Value(std::vector<Value>{});
        if (!node.IsList()) {
            context.Error(node, "expected a list, got " + node.Describe());
            return std::nullopt;
        }
        std::vector<Value> elements;
        bool ok = true;
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            ReadContext::FieldScope scope(context, i);
            if (std::optional<Value> element = FieldKind<K>::Read(node.items[i], context)) {
                elements.push_back(std::move(*element));
            } else {
                ok = false;
            }
        }
        if (!ok) return std::nullopt;
        return Value(std::move(elements));
    }

    static void Apply(const Value& value, std::vector<K>& member, const ApplyContext& context) {
        const auto* elements = std::get_if<std::vector<Value>>(&value.data);
        if (!elements) return;
        member.clear();
        member.reserve(elements->size());
        for (const Value& element : *elements) {
            // Through a local: std::vector<bool> hands out no references.
            K item{};
            FieldKind<K>::Apply(element, item, context);
            member.push_back(std::move(item));
        }
    }

    static void Copy(const std::vector<K>& original, std::vector<K>& member, const CloneContext& context) {
        member.clear();
        member.reserve(original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            const K& source = original[i]; // for std::vector<bool>, a copy the reference keeps alive
            K item{};
            FieldKind<K>::Copy(source, item, context);
            member.push_back(std::move(item));
        }
    }
};

template <class K>
struct IsNumericField<std::vector<K>> : IsNumericField<K> {};

template <class K>
struct FieldKind<std::optional<K>> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        if (node.IsNull()) return Value();
        return FieldKind<K>::Read(node, context);
    }

    static void Apply(const Value& value, std::optional<K>& member, const ApplyContext& context) {
        if (value.IsNull()) {
            member.reset();
            return;
        }
        K item{};
        FieldKind<K>::Apply(value, item, context);
        member = std::move(item);
    }

    static void Copy(const std::optional<K>& original, std::optional<K>& member,
                     const CloneContext& context) {
        if (!original) {
            member.reset();
            return;
        }
        K item{};
        FieldKind<K>::Copy(*original, item, context);
        member = std::move(item);
    }
};

template <class K>
struct IsNumericField<std::optional<K>> : IsNumericField<K> {};

} // namespace engine
