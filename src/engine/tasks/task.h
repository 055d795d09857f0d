// Task<T> and Routine: the return types of the game's coroutines.
//
//     engine::Task<> Recover(engine::CancellationToken token) {   // a member of a component
//         co_await engine::Delay(_recoverTime, token);
//     }
//     Recover(token).Forget();                                     // started without waiting
//     const int count = co_await CountEnemies();                   // a Task<int>, awaited
//
// Calling a coroutine runs it inside the call up to its first wait. The returned
// handle is move-only; dropping or forgetting it detaches, and the coroutine runs
// on. Awaiting gives its result or raises its failure; cancellation arrives as
// OperationCanceledError. A detached task's failure is logged with its owner;
// cancellation never is.
//
// Ownership: a member coroutine of a TaskOwner (a component, a data asset) belongs
// to it, and so does any coroutine whose first parameter is an lvalue reference to
// one; when the owner is destroyed the coroutine unwinds as cancelled, whatever it
// waits for and even where it suppresses cancellation, while the owner is still
// readable. Any other coroutine belongs to the task that awaits it and goes with
// it; until one does, to the scene in which it started. Coroutines take their
// arguments by value (store a Ref<T>, not a reference). A Routine also ends when
// its owner's object is deactivated.
//
// A task can be awaited once, by one waiter. Frames come from the frame pool.
#pragma once

#include <optional>
#include <type_traits>

#include <engine/tasks/cancellation.h>
#include <engine/tasks/task_promise.h>

namespace engine {

template <class T, detail::TaskKind KIND>
class BasicTask;

namespace detail {

template <class T>
class ResultSlot {
public:
    template <class U = T>
        requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        _result.emplace(std::forward<U>(value));
    }
    T TakeResult() { return std::move(*_result); }

private:
    std::optional<T> _result;
};

template <>
class ResultSlot<void> {
public:
    void return_void() noexcept {}
};

template <class T, TaskKind KIND>
class TaskPromise final : public TaskPromiseBase, public ResultSlot<T> {
public:
    using Result = T;

    /// A free or static coroutine.
    TaskPromise()
        : TaskPromiseBase(KIND) {
        StartFree();
    }

    /// Sees the coroutine's arguments; for a member coroutine the object comes first.
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&... /*rest*/)
        : TaskPromiseBase(KIND) {
        using Owner = std::remove_cv_t<First>;
        if constexpr (std::is_base_of_v<TaskOwner, Owner>) {
            ObjectId id;
            if constexpr (std::is_base_of_v<EngineObject, Owner>) id = first.Id();
            // Owning a coroutine is bookkeeping, not part of the owner's value.
            StartMember(const_cast<Owner&>(first), id);
        } else {
            StartFree();
        }
    }

    BasicTask<T, KIND> get_return_object() noexcept {
        SetFrame(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return BasicTask<T, KIND>(*this);
    }
};

/// Awaits one task.
template <class Promise, bool SUPPRESS>
class TaskAwaiter final : public TaskWaiter {
    using Result = typename Promise::Result;

public:
    TaskAwaiter(Promise* task, bool unwound) noexcept
        : _task(task)
        , _cancelled(!task && unwound) {}
    ~TaskAwaiter() override {
        if (_attached) _task->DetachWaiter(*this);
    }

    bool await_ready() const noexcept { return !_task || _task->IsDone(); }

    template <class WaitingPromise>
    void await_suspend(std::coroutine_handle<WaitingPromise> waiting) {
        _waiting = waiting;
        if constexpr (std::is_base_of_v<TaskPromiseBase, WaitingPromise>) _waitingTask = &waiting.promise();
        _task->AttachWaiter(*this);
        _attached = true;
    }

    auto await_resume() {
        if (!_captured) {
            if (_task) {
                Capture(*_task);
            } else if (!_cancelled) {
                throw InvalidOperationError("This task has no coroutine to await.");
            }
        }
        if (_failure) std::rethrow_exception(_failure);
        if constexpr (SUPPRESS) {
            if constexpr (std::is_void_v<Result>) {
                return _cancelled;
            } else {
                return _cancelled ? std::optional<Result>() : std::optional<Result>(std::move(*_result));
            }
        } else {
            if (_cancelled) throw OperationCanceledError();
            if constexpr (!std::is_void_v<Result>) return std::move(*_result);
        }
    }

    std::coroutine_handle<> OnTaskFinished(TaskPromiseBase& /*task*/) noexcept override {
        _attached = false;
        Capture(*_task);
        return _waiting;
    }

    std::coroutine_handle<> OnTaskUnwound(TaskPromiseBase& /*task*/) noexcept override {
        _attached = false;
        _task = nullptr;
        _captured = true;
        _cancelled = true;
        return _waiting;
    }

private:
    void Capture(Promise& task) noexcept {
        _captured = true;
        switch (task.TakeOutcome(_failure)) {
        case TaskOutcome::Cancelled:
            _cancelled = true;
            break;
        case TaskOutcome::Taken:
            _failure = std::make_exception_ptr(InvalidOperationError("This task was awaited already."));
            break;
        case TaskOutcome::Completed:
            if constexpr (!std::is_void_v<Result>) {
                try {
                    _result.emplace(task.TakeResult());
                } catch (...) {
                    _failure = std::current_exception();
                }
            }
            break;
        case TaskOutcome::Failed:
            break;
        }
    }

    struct NoResult {};
    using Stored = std::conditional_t<std::is_void_v<Result>, NoResult, Result>;

    Promise* _task;
    std::coroutine_handle<> _waiting;
    std::exception_ptr _failure;
    [[no_unique_address]] std::optional<Stored> _result;
    bool _cancelled;
    bool _attached = false;
    bool _captured = false;
};

/// Lets when-all reach the frames behind task handles.
struct TaskAccess {
    template <class T, TaskKind KIND>
    static TaskPromiseBase* Promise(const BasicTask<T, KIND>& task) noexcept {
        return task._promise;
    }
    template <class T, TaskKind KIND>
    static bool Unwound(const BasicTask<T, KIND>& task) noexcept {
        return task._unwound;
    }
};

} // namespace detail

template <class T, detail::TaskKind KIND>
class [[nodiscard]] BasicTask : private detail::TaskHandleBase {
public:
    static_assert(!std::is_reference_v<T>, "A task returns a value; return a Ref<T> for a scene object.");
    using promise_type = detail::TaskPromise<T, KIND>;

    /// A handle to nothing; awaiting it raises InvalidOperationError.
    BasicTask() noexcept = default;
    BasicTask(BasicTask&&) noexcept = default;
    BasicTask& operator=(BasicTask&&) noexcept = default;
    ~BasicTask() = default;

    /// Started without waiting: lets the handle go, and the coroutine runs on.
    void Forget() noexcept { Release(); }

    auto operator co_await() & noexcept {
        return detail::TaskAwaiter<promise_type, false>(Promise(), _unwound);
    }
    auto operator co_await() && noexcept {
        return detail::TaskAwaiter<promise_type, false>(Promise(), _unwound);
    }

    /// Awaiting this gives whether the task was cancelled (bool), or its result when it
    /// was not (std::optional<T>), instead of raising OperationCanceledError.
    auto SuppressCancellationThrow() noexcept {
        struct Suppressed {
            BasicTask& task;
            auto operator co_await() && noexcept {
                return detail::TaskAwaiter<promise_type, true>(task.Promise(), task._unwound);
            }
        };
        return Suppressed{*this};
    }

private:
    friend promise_type;
    friend struct detail::TaskAccess;

    explicit BasicTask(promise_type& promise) noexcept
        : TaskHandleBase(promise) {}
    promise_type* Promise() const noexcept { return static_cast<promise_type*>(_promise); }
};

/// The return type of coroutines that end with their owner's destruction or a token.
template <class T = void>
using Task = BasicTask<T, detail::TaskKind::Task>;

/// The return type of coroutines that also end when their owner's object is deactivated.
using Routine = BasicTask<void, detail::TaskKind::Routine>;

} // namespace engine
