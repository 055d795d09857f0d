// What the query operators ask of their element types.
#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>

namespace foundation::detail {

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
inline constexpr bool IS_REF = false;
template <class T>
inline constexpr bool IS_REF<engine::Ref<T>> = true;

/// Pointers, checked references and optionals: some queries give the empty value
/// for an empty range where a plain value type has nothing to give.
template <class T>
concept HasEmptyElement = std::is_pointer_v<T> || IS_OPTIONAL<T> || IS_REF<T>;

/// The engine's 2D and 3D vectors.
template <class V>
concept EngineVector = std::same_as<V, engine::Vector2> || std::same_as<V, engine::Vector3>;

} // namespace foundation::detail
