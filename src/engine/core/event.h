// Event<Args...>: a list of listeners raised in subscription order.
//
// A raise calls the listeners that were subscribed when it began (a snapshot):
// listeners added during it wait for the next raise, listeners removed during it
// are still called by it. Raises nest. Listeners whose owner is gone are skipped
// and dropped. An error that escapes a listener is logged with its owner and the
// raise goes on. Raising never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <type_traits>
#include <vector>

#include <engine/core/engine_object.h>
#include <engine/core/log.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>

namespace engine {

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    /// Subscribes a member function; it is dropped once its owner is destroyed.
    /// Raises ArgumentNullError without an owner.
    template <class Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...)) {
        AddListener(OwnerId(owner), &InvokeMember<Owner, decltype(method)>, &method, sizeof(method));
    }
    template <class Owner>
    void Add(Owner* owner, void (Owner::*method)(Args...) const) {
        AddListener(OwnerId(owner), &InvokeMember<Owner, decltype(method)>, &method, sizeof(method));
    }

    /// Subscribes a free function for as long as the event lives (or the world, for static events).
    void Add(void (*function)(Args...)) { AddListener({}, &InvokeFunction, &function, sizeof(function)); }

    /// Subscribes a small callable on behalf of an owner; `RemoveAll(owner)` or
    /// the owner's destruction removes it. The callable must fit in two pointers
    /// and be trivially copyable (capture a Ref or a few values, not a container).
    template <class Callable>
        requires(std::is_invocable_v<const Callable&, Args...> && !std::is_pointer_v<Callable>)
    void Add(const EngineObject& owner, Callable callable) {
        static_assert(sizeof(Callable) <= STORAGE && alignof(Callable) <= alignof(void*) &&
                          std::is_trivially_copyable_v<Callable> &&
                          std::is_trivially_destructible_v<Callable>,
                      "Capture at most two pointers' worth of trivially copyable values");
        AddListener(owner.Id(), &InvokeCallable<Callable>, &callable, sizeof(callable));
    }

    template <class Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...)) {
        RemoveListener(detail::IdOf(owner), &InvokeMember<Owner, decltype(method)>, &method, sizeof(method));
    }
    template <class Owner>
    void Remove(Owner* owner, void (Owner::*method)(Args...) const) {
        RemoveListener(detail::IdOf(owner), &InvokeMember<Owner, decltype(method)>, &method, sizeof(method));
    }
    void Remove(void (*function)(Args...)) {
        RemoveListener({}, &InvokeFunction, &function, sizeof(function));
    }

    /// Removes every listener of this owner.
    void RemoveAll(const EngineObject& owner) {
        for (Listener& listener : _listeners) {
            if (listener.owner == owner.Id()) MarkRemoved(listener);
        }
        CompactIfIdle();
    }

    void Clear() {
        for (Listener& listener : _listeners)
            MarkRemoved(listener);
        CompactIfIdle();
    }

    /// Listeners that are subscribed and whose owner lives.
    std::size_t Count() const noexcept {
        std::size_t count = 0;
        for (const Listener& listener : _listeners) {
            if (!listener.removed && (!listener.owner || ObjectRegistry::Find(listener.owner))) ++count;
        }
        return count;
    }
    bool IsEmpty() const noexcept { return Count() == 0; }

    void Raise(Args... args) {
        const std::uint64_t raiseTick = ++_tick;
        const std::size_t count = _listeners.size();
        ++_raiseDepth;
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: a listener may subscribe others and so move the list.
            const Listener listener = _listeners[i];
            if (listener.removed != 0 && listener.removed < raiseTick) continue;
            EngineObject* owner = nullptr;
            if (listener.owner) {
                owner = ObjectRegistry::Find(listener.owner);
                if (!owner) {
                    MarkRemoved(_listeners[i]);
                    continue;
                }
            }
            try {
                listener.invoke(listener.storage.data(), owner, args...);
            } catch (...) {
                Log::Exception(std::current_exception(), owner);
            }
        }
        --_raiseDepth;
        CompactIfIdle();
    }

private:
    static constexpr std::size_t STORAGE = 2 * sizeof(void*);
    using Invoker = void (*)(const std::byte* storage, EngineObject* owner, Args&... args);

    struct Listener {
        ObjectId owner;
        Invoker invoke = nullptr;
        std::uint64_t removed = 0; ///< The tick at which it was removed; 0 while subscribed.
        alignas(void*) std::array<std::byte, STORAGE> storage{};
    };

    template <class Owner>
    static ObjectId OwnerId(Owner* owner) {
        const ObjectId id = detail::IdOf(owner);
        if (!id) throw ArgumentNullError("owner");
        return id;
    }

    template <class Owner, class Method>
    static void InvokeMember(const std::byte* storage, EngineObject* owner, Args&... args) {
        Method method;
        std::memcpy(static_cast<void*>(&method), storage, sizeof(Method));
        Owner* target;
        if constexpr (std::is_base_of_v<EngineObject, Owner>) {
            target = static_cast<Owner*>(owner);
        } else {
            target = dynamic_cast<Owner*>(owner);
        }
        (target->*method)(args...);
    }

    static void InvokeFunction(const std::byte* storage, EngineObject*, Args&... args) {
        void (*function)(Args...);
        std::memcpy(static_cast<void*>(&function), storage, sizeof(function));
        function(args...);
    }

    template <class Callable>
    static void InvokeCallable(const std::byte* storage, EngineObject*, Args&... args) {
        const auto* callable = reinterpret_cast<const Callable*>(storage);
        (*callable)(args...);
    }

    void AddListener(ObjectId owner, Invoker invoke, const void* handler, std::size_t size) {
        CompactIfIdle();
        Listener& listener = _listeners.emplace_back();
        listener.owner = owner;
        listener.invoke = invoke;
        std::memcpy(listener.storage.data(), handler, size);
        ++_tick;
    }

    void RemoveListener(ObjectId owner, Invoker invoke, const void* handler, std::size_t size) {
        // The latest matching subscription goes, as with multicast delegates.
        for (std::size_t i = _listeners.size(); i-- > 0;) {
            Listener& listener = _listeners[i];
            if (listener.removed == 0 && listener.owner == owner && listener.invoke == invoke &&
                std::memcmp(listener.storage.data(), handler, size) == 0) {
                MarkRemoved(listener);
                break;
            }
        }
        CompactIfIdle();
    }

    void MarkRemoved(Listener& listener) {
        if (listener.removed == 0) {
            listener.removed = ++_tick;
            _hasRemoved = true;
        }
    }

    void CompactIfIdle() {
        if (_raiseDepth != 0 || !_hasRemoved) return;
        std::erase_if(_listeners, [](const Listener& listener) { return listener.removed != 0; });
        _hasRemoved = false;
    }

    std::vector<Listener> _listeners;
    std::uint64_t _tick = 0;
    std::uint32_t _raiseDepth = 0;
    bool _hasRemoved = false;
};

/// A static event of a class; ending a world removes all its listeners.
template <class... Args>
class StaticEvent final : public Event<Args...>, private StaticResettable {
private:
    void ResetStatic() override { this->Clear(); }
};

} // namespace engine
