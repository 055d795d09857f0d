// TweenCallback: a completion callback as a tween stores it, without allocating.
// It is skipped once its owner is destroyed.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <type_traits>

#include <engine/core/engine_object.h>
#include <engine/core/ref.h>

namespace engine::detail {

/// Room for two pointers' worth of trivially copyable bytes: a member function
/// pointer, a field pointer, or a small capturing lambda.
struct SmallStorage {
    static constexpr std::size_t SIZE = 2 * sizeof(void*);
    alignas(void*) std::array<std::byte, SIZE> bytes{};

    template <class T>
    static constexpr bool FITS =
        sizeof(T) <= SIZE && alignof(T) <= alignof(void*) && std::is_trivially_copyable_v<T>;

    template <class T>
    void Store(const T& value) noexcept {
        static_assert(FITS<T>, "Capture at most two pointers' worth of trivially copyable values");
        ::new (static_cast<void*>(bytes.data())) T(value);
    }
    template <class T>
    const T& As() const noexcept {
        return *std::launder(reinterpret_cast<const T*>(bytes.data()));
    }
};

struct TweenCallback {
    using Invoker = void (*)(const SmallStorage& storage, EngineObject* owner);
    ObjectId owner; ///< None: a callback that belongs to nothing.
    Invoker invoke = nullptr;
    SmallStorage storage;

    explicit operator bool() const noexcept { return invoke != nullptr; }
};

/// Calls a member function of the owner.
template <class Owner>
TweenCallback MakeCallback(Owner* owner, void (Owner::*method)()) {
    TweenCallback callback;
    if (!owner) throw ArgumentNullError("owner");
    callback.owner = IdOf(owner);
    if (!callback.owner) throw ArgumentError("A tween callback's owner must be an engine object.");
    callback.storage.Store(method);
    callback.invoke = [](const SmallStorage& storage, EngineObject* target) {
        Owner* self;
        if constexpr (std::is_base_of_v<EngineObject, Owner>) {
            self = static_cast<Owner*>(target);
        } else {
            self = dynamic_cast<Owner*>(target);
        }
        (self->*storage.As<void (Owner::*)()>())();
    };
    return callback;
}

/// Calls a small callable on behalf of an owner.
template <class Callable>
    requires std::is_invocable_v<const Callable&>
TweenCallback MakeCallback(const EngineObject& owner, Callable callable) {
    TweenCallback callback;
    callback.owner = owner.Id();
    callback.storage.Store(callable);
    callback.invoke = [](const SmallStorage& storage, EngineObject*) { storage.As<Callable>()(); };
    return callback;
}

} // namespace engine::detail
