// Field kinds of the shared maths types: vectors as lists of numbers,
// quaternions as Euler angles in degrees, colours as "#rrggbb", "#rrggbbaa" or
// a list of three or four channels from 0 to 1.
#pragma once

#include <glm/glm.hpp>

#include <engine/content/field_kind.h>
#include <engine/core/math_types.h>

namespace engine {

namespace detail {

/// The elements of a list of exactly `count` numbers of the field kind S, or nothing.
template <class S>
std::optional<std::vector<S>> ReadNumbers(const ContentNode& node, ReadContext& context, std::size_t minimum,
                                          std::size_t maximum) {
    const std::string count = minimum == maximum ? std::to_string(minimum)
                                                 : std::to_string(minimum) + " to " + std::to_string(maximum);
    if (!node.IsList() || node.items.size() < minimum || node.items.size() > maximum) {
        context.Error(node, "expected a list of " + count + " numbers, got " + node.Describe() +
                                (node.IsList() ? " of " + std::to_string(node.items.size()) : ""));
        return std::nullopt;
    }
    std::vector<S> numbers;
    bool ok = true;
    for (std::size_t i = 0; i < node.items.size(); ++i) {
        ReadContext::FieldScope scope(context, i);
        std::optional<Value> element = FieldKind<S>::Read(node.items[i], context);
        if (!element) {
            ok = false;
            continue;
        }
        numbers.push_back(std::any_cast<S>(std::get<std::any>(element->data)));
    }
    if (!ok) return std::nullopt;
    return numbers;
}

std::optional<Color> ReadColor(const ContentNode& node, ReadContext& context);

} // namespace detail

template <glm::length_t N, class S, glm::qualifier Q>
struct FieldKind<glm::vec<N, S, Q>> : LeafKind<glm::vec<N, S, Q>> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        const auto numbers = detail::ReadNumbers<S>(node, context, N, N);
        if (!numbers) return std::nullopt;
        glm::vec<N, S, Q> vector{};
        for (glm::length_t i = 0; i < N; ++i)
            vector[i] = (*numbers)[static_cast<std::size_t>(i)];
        return Value::Leaf(vector);
    }
};

template <glm::length_t N, class S, glm::qualifier Q>
struct IsNumericField<glm::vec<N, S, Q>> : IsNumericField<S> {};

namespace detail {
Quaternion QuaternionFromEuler(Vector3 degrees);
}

/// Authored as Euler angles in degrees, applied about z, then x, then y.
template <>
struct FieldKind<Quaternion> : LeafKind<Quaternion> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        const auto numbers = detail::ReadNumbers<float>(node, context, 3, 3);
        if (!numbers) return std::nullopt;
        return Value::Leaf(detail::QuaternionFromEuler({(*numbers)[0], (*numbers)[1], (*numbers)[2]}));
    }
};

template <>
struct FieldKind<Color> : LeafKind<Color> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context) {
        return LeafOf<Color>(detail::ReadColor(node, context));
    }
};

} // namespace engine
