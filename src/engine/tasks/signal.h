// Signal<T>: a one-shot completion that tasks await, with a result.
//
//     engine::Signal<Ref<Dish>> _served;
//     Ref<Dish> dish = co_await _served.Wait(token);   // in one task
//     _served.TrySetResult(dish);                       // elsewhere: the waiters resume inside
//
// Waiters resume in the order they began, inside the call that completes the
// signal; each receives a copy of the result. A signal that is cancelled, or
// destroyed while tasks wait for it, resumes them with OperationCanceledError.
// Awaiting a completed signal ends at once.
//
// A waiter resumed inside a call (completing the signal, cancelling a token) runs at
// once, as part of that call: like the caller's own code after the call, it may meet
// objects created this frame whose start is still to come, since start callbacks run
// at the frame loop's resume points and phases.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include <engine/tasks/cancellable_wait.h>

namespace engine {

template <class T>
class Signal;

namespace detail {

struct NoValue {};

template <class T>
using SignalValue = std::conditional_t<std::is_void_v<T>, NoValue, T>;

/// One task waiting for a signal.
template <class T>
class SignalWaiter : public CancellableWait {
public:
    SignalWaiter(Signal<T>& signal, CancellationToken token) noexcept
        : CancellableWait(std::move(token))
        , _signal(signal) {}

    bool await_ready() {
        if (EndsAtOnce()) return true;
        if (!_signal.IsCompleted()) return false;
        Receive(_signal);
        return true;
    }
    void await_suspend(std::coroutine_handle<> waiting) {
        Suspend(waiting);
        _signal._waiters.PushBack(*this);
    }

protected:
    std::optional<SignalValue<T>> _value;

private:
    friend class Signal<T>;
    void Receive(const Signal<T>& signal) {
        if (signal._value) {
            _value.emplace(*signal._value);
        } else {
            MarkCancelled();
        }
    }

    Signal<T>& _signal;
};

template <class T, bool SUPPRESS>
class SignalAwaiter final : public SignalWaiter<T> {
public:
    using SignalWaiter<T>::SignalWaiter;

    auto await_resume() {
        if constexpr (SUPPRESS) {
            if constexpr (std::is_void_v<T>) {
                return this->WasCancelled();
            } else {
                return this->WasCancelled() ? std::optional<T>() : std::optional<T>(std::move(*this->_value));
            }
        } else {
            if (this->WasCancelled()) throw OperationCanceledError();
            if constexpr (!std::is_void_v<T>) return std::move(*this->_value);
        }
    }
};

} // namespace detail

/// What Signal::Wait returns: a description to co_await.
template <class T, bool SUPPRESS = false>
class [[nodiscard]] SignalWait {
public:
    SignalWait(Signal<T>& signal, CancellationToken token) noexcept
        : _signal(signal)
        , _token(std::move(token)) {}

    /// Awaiting this gives whether the wait was cancelled (bool), or the result when it was
    /// not (std::optional<T>), instead of raising.
    SignalWait<T, true> SuppressCancellationThrow() && { return {_signal, std::move(_token)}; }
    detail::SignalAwaiter<T, SUPPRESS> operator co_await() && { return {_signal, std::move(_token)}; }

private:
    Signal<T>& _signal;
    CancellationToken _token;
};

template <class T = void>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Complete(); }

    /// Completes the signal with a result; false (and nothing happens) when it was completed already.
    template <class... Value>
        requires(std::is_void_v<T> ? sizeof...(Value) == 0 : sizeof...(Value) == 1)
    bool TrySetResult(Value&&... value) {
        if (_completed) return false;
        _value.emplace(std::forward<Value>(value)...);
        Complete();
        return true;
    }

    /// Completes the signal as cancelled; false when it was completed already.
    bool TrySetCanceled() {
        if (_completed) return false;
        Complete();
        return true;
    }

    bool IsCompleted() const noexcept { return _completed; }
    bool IsCanceled() const noexcept { return _completed && !_value; }

    SignalWait<T> Wait(CancellationToken token = {}) { return {*this, std::move(token)}; }

private:
    friend class detail::SignalWaiter<T>;

    void Complete() {
        _completed = true;
        // Every waiter gets its result before any resumes, since a resumed task may
        // destroy this signal; a waiter destroyed meanwhile leaves the local list.
        detail::List<detail::SignalWaiter<T>> waking;
        waking.SpliceBack(_waiters);
        detail::List<detail::SignalWaiter<T>> ready;
        while (detail::SignalWaiter<T>* waiter = waking.PopFront()) {
            waiter->Receive(*this);
            ready.PushBack(*waiter);
        }
        while (detail::SignalWaiter<T>* waiter = ready.Front())
            waiter->Wake();
    }

    detail::List<detail::SignalWaiter<T>> _waiters;
    std::optional<detail::SignalValue<T>> _value;
    bool _completed = false;
};

} // namespace engine
