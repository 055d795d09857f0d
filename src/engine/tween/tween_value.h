// What a tween can animate and how it writes: value adapters and setters.
//
// A value adapter gives the value at an eased progress between a start and an
// end value; progress is not clamped, so an overshooting ease overshoots the
// values. Floats, vectors and colours come with a straight-line adapter; any
// other small trivially copyable value takes the caller's.
//
// A setter is what a tween calls with every new value on its target: a member
// function, a field, or a small callable `setter(target, value)`. A setter that
// also reads another object may return TweenWrite: TargetGone ends the tween as
// though its own target were gone, without a write.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/tween/tween_record.h>

namespace engine {

template <class T>
using TweenAdapter = T (*)(const T& from, const T& to, float progress);

/// What a setter may return: TargetGone when something it needs besides its target has died.
enum class TweenWrite : std::uint8_t { Written, TargetGone };

/// Values that fit a tween's record.
template <class T>
concept TweenValue = std::is_trivially_copyable_v<T> && sizeof(T) <= detail::ValueStorage::SIZE &&
                     alignof(T) <= alignof(detail::ValueStorage);

namespace detail {

template <class T>
concept HasStraightLerp = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                          std::same_as<T, Vector4> || std::same_as<T, Color>;

template <HasStraightLerp T>
T StraightLerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

template <class Setter, class Target, class T>
concept TweenSetter =
    SmallStorage::FITS<Setter> &&
    ((std::is_member_object_pointer_v<Setter> &&
      requires(Target& target, Setter field, const T& value) { target.*field = value; }) ||
     (!std::is_member_object_pointer_v<Setter> && std::is_invocable_v<const Setter&, Target&, const T&>));

/// The writer of a record whose values are T and whose setter is Setter on a Target.
template <class T, class Target, class Setter>
bool WriteValue(const TweenRecord& record, float easedProgress) {
    Target* target = Resolve<Target>(record.target);
    if (!target) return false;
    const T value =
        record.adapter.As<TweenAdapter<T>>()(record.from.As<T>(), record.to.As<T>(), easedProgress);
    const Setter& setter = record.setter.As<Setter>();
    if constexpr (std::is_member_object_pointer_v<Setter>) {
        target->*setter = value;
    } else if constexpr (std::is_same_v<std::invoke_result_t<const Setter&, Target&, const T&>, TweenWrite>) {
        return std::invoke(setter, *target, value) == TweenWrite::Written;
    } else {
        std::invoke(setter, *target, value);
    }
    return true;
}

} // namespace detail
} // namespace engine
