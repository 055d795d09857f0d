// Semaphore: a first-in-first-out limit on how many tasks run a section at once.
//
//     engine::Semaphore _spawning{1};                          // one spawn at a time
//     engine::SemaphoreSlot slot = co_await _spawning.Wait(token);
//     co_await SpawnOne(token);                                // the slot goes back at scope end,
//                                                              // also when the task unwinds
//
// A wait takes a free slot at once when nobody queues before it; otherwise it queues,
// and a slot that comes back goes to the longest waiter, which resumes inside that
// call. Cancelling a queued wait removes it without taking a slot. Destroying the
// semaphore resumes its queue as cancelled, and a wait begun meanwhile (by a task that
// it resumes) ends at once as cancelled; slots still held then let go of it.
//
// A task resumed inside a call (a slot given back, a token cancelled, the semaphore
// destroyed) runs at once, as part of that call: like the caller's own code after the
// call, it may meet objects created this frame whose start is still to come, since
// start callbacks run at the frame loop's resume points and phases.
#pragma once

#include <optional>
#include <utility>

#include <engine/tasks/cancellable_wait.h>

namespace engine {

class Semaphore;
namespace detail {
class SemaphoreWaiter;
}

/// A place in a semaphore's section; gives it back when destroyed or released.
class [[nodiscard]] SemaphoreSlot final : private detail::ListNode {
public:
    SemaphoreSlot() noexcept = default;
    SemaphoreSlot(SemaphoreSlot&& other) noexcept;
    SemaphoreSlot& operator=(SemaphoreSlot&& other) noexcept;
    ~SemaphoreSlot() { Release(); }

    /// Gives the place back early; releasing twice does nothing.
    void Release() noexcept;
    bool IsHeld() const noexcept { return _semaphore != nullptr; }

private:
    friend class Semaphore;
    friend class detail::SemaphoreWaiter;
    friend class detail::List<SemaphoreSlot>;
    explicit SemaphoreSlot(Semaphore& semaphore) noexcept;
    Semaphore* _semaphore = nullptr;
};

namespace detail {

class SemaphoreWaiter : public CancellableWait {
public:
    SemaphoreWaiter(Semaphore& semaphore, CancellationToken token) noexcept
        : CancellableWait(std::move(token))
        , _semaphore(semaphore) {}

    bool await_ready() noexcept;
    void await_suspend(std::coroutine_handle<> waiting);

protected:
    /// The slot that this wait was granted.
    SemaphoreSlot TakeSlot() noexcept;

private:
    friend class engine::Semaphore;
    Semaphore& _semaphore;
};

template <bool SUPPRESS>
class SemaphoreAwaiter final : public SemaphoreWaiter {
public:
    using SemaphoreWaiter::SemaphoreWaiter;

    auto await_resume() {
        if constexpr (SUPPRESS) {
            return WasCancelled() ? std::optional<SemaphoreSlot>() : std::optional<SemaphoreSlot>(TakeSlot());
        } else {
            if (WasCancelled()) throw OperationCanceledError();
            return TakeSlot();
        }
    }
};

} // namespace detail

/// What Semaphore::Wait returns: a description to co_await.
template <bool SUPPRESS = false>
class [[nodiscard]] SemaphoreWait {
public:
    SemaphoreWait(Semaphore& semaphore, CancellationToken token) noexcept
        : _semaphore(semaphore)
        , _token(std::move(token)) {}

    /// Awaiting this gives std::optional<SemaphoreSlot>, empty when cancelled, instead of raising.
    SemaphoreWait<true> SuppressCancellationThrow() && { return {_semaphore, std::move(_token)}; }
    detail::SemaphoreAwaiter<SUPPRESS> operator co_await() && { return {_semaphore, std::move(_token)}; }

private:
    Semaphore& _semaphore;
    CancellationToken _token;
};

class Semaphore {
public:
    /// Raises ArgumentOutOfRangeError for a negative count.
    explicit Semaphore(int initialCount);
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;
    ~Semaphore();

    /// Free slots.
    int CurrentCount() const noexcept { return _count; }

    /// co_await gives a SemaphoreSlot.
    SemaphoreWait<> Wait(CancellationToken token = {}) { return {*this, std::move(token)}; }

private:
    friend class detail::SemaphoreWaiter;
    friend class SemaphoreSlot;

    void Release() noexcept;

    detail::List<detail::SemaphoreWaiter> _waiters;
    detail::List<SemaphoreSlot> _slots;
    detail::DestructionAnchor _anchor;
    int _count;
    bool _handingOut = false;
    bool _closing = false; ///< Being destroyed: waits end at once as cancelled.
};

} // namespace engine
