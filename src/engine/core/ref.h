// Ref<T>: the checked weak reference through which everything in the scene is
// stored. It reads as none once its target is destroyed, never matches a later
// object, and keeps its hash and equality. Using a dead one raises.
//
// A Ref holds only the identity. Resolving one to a class is a registry look-up;
// resolving one to an interface asks the language's type information only when
// the object was lately resolved as two others: the registry remembers, beside
// each object, the last two interfaces it learned and where those parts of it
// lie, and forgets them when the object goes.
#pragma once

#include <concepts>
#include <type_traits>

#include <engine/core/engine_object.h>
#include <engine/core/errors.h>

namespace engine {

namespace detail {

template <class T>
ObjectId IdOf(T* target) noexcept {
    if (!target) return {};
    if constexpr (std::is_base_of_v<EngineObject, T>) {
        return static_cast<const EngineObject*>(target)->Id();
    } else if constexpr (requires { target->AsEngineObject(); }) {
        // An interface that names the engine object behind it.
        return target->AsEngineObject().Id();
    } else {
        // An interface: the object that implements it is an EngineObject.
        const auto* object = dynamic_cast<const EngineObject*>(target);
        return object ? object->Id() : ObjectId{};
    }
}

/// A distinct address for each interface type, naming it in the registry's memory of views
/// (never written; not const, so that no two can be folded into one).
template <class T>
inline char VIEW_KEY = 0;

template <class T>
[[gnu::noinline]] T* LearnView(ObjectId id, EngineObject& object) noexcept {
    T* view = dynamic_cast<T*>(&object);
    // Only a found part is remembered: an object still being built may not be all it will be.
    if (view) ObjectRegistry::RememberView(id, &VIEW_KEY<T>, view);
    return view;
}

template <class T>
T* Resolve(ObjectId id) noexcept {
    const RegistrySlot* slot = ObjectRegistry::FindSlot(id);
    if (!slot) return nullptr;
    if constexpr (std::is_base_of_v<EngineObject, T>) {
        // Identities are never reused, so the object under this id is the one the Ref was made from.
        return static_cast<T*>(slot->object);
    } else {
        using View = std::remove_cv_t<T>;
        if (slot->views[0].key == &VIEW_KEY<View>) return static_cast<View*>(slot->views[0].view);
        if (slot->views[1].key == &VIEW_KEY<View>) return static_cast<View*>(slot->views[1].view);
        return LearnView<View>(id, *slot->object);
    }
}

[[noreturn]] void ThrowDeadReference(ObjectId id);

} // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    constexpr Ref() noexcept = default;
    constexpr Ref(std::nullptr_t) noexcept {}
    Ref(T* target) noexcept
        : _id(detail::IdOf(target)) {}
    Ref(T& target) noexcept
        : _id(detail::IdOf(&target)) {}

    template <class U>
        requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
    Ref(const Ref<U>& other) noexcept
        : _id(other.Id()) {}

    /// The target, or nullptr when there is none or it was destroyed.
    T* TryGet() const noexcept { return detail::Resolve<T>(_id); }

    /// The target; raises DeadReferenceError when there is none.
    T& Get() const {
        T* target = TryGet();
        if (!target) detail::ThrowDeadReference(_id);
        return *target;
    }

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }

    /// True while the target lives.
    explicit operator bool() const noexcept { return TryGet() != nullptr; }
    bool IsAlive() const noexcept { return TryGet() != nullptr; }
    /// True when the reference was never set (as opposed to set and since destroyed).
    bool IsUnset() const noexcept { return !_id; }

    void Reset() noexcept { _id = {}; }
    ObjectId Id() const noexcept { return _id; }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a._id == b.Id();
    }

private:
    ObjectId _id;
};

/// A checked downcast: none when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) noexcept {
    return Ref<U>(dynamic_cast<U*>(ref.TryGet()));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<engine::ObjectId>{}(ref.Id());
    }
};
