// Waiting for several tasks at once.
//
//     co_await engine::WhenAll(Fade(token), MoveCamera(token));
//     co_await engine::WhenAll(_pickupFlights, token);     // a std::vector<engine::Task<>>
//
// Ends once every task has finished. A failure of one is raised when all are done
// (the first that failed, preferring a real error over a cancellation); a task that
// was cancelled or unwound makes the whole wait cancelled. Cancelling the token ends
// the wait at once as cancelled, and so does a token that was cancelled before the
// wait began. Free coroutines that are awaited belong to the waiting task, so they
// unwind when the wait ends early, before the waiting task goes on; member
// coroutines run on with their owners. The tasks of a span must stay where they are
// while it is awaited.
#pragma once

#include <array>
#include <span>

#include <engine/tasks/cancellable_wait.h>
#include <engine/tasks/task.h>

namespace engine {

namespace detail {

class WhenAllWaiter : public TaskWaiter, public CancellableWait {
public:
    WhenAllWaiter(std::span<Task<>> tasks, CancellationToken token) noexcept
        : CancellableWait(std::move(token))
        , _tasks(tasks) {}
    ~WhenAllWaiter() override;

    bool await_ready();
    /// False (the waiting coroutine goes on at once) when the token was cancelled already.
    template <class WaitingPromise>
    bool await_suspend(std::coroutine_handle<WaitingPromise> waiting) {
        if constexpr (std::is_base_of_v<TaskPromiseBase, WaitingPromise>) _waitingTask = &waiting.promise();
        return Attach(waiting);
    }

    std::coroutine_handle<> OnTaskFinished(TaskPromiseBase& task) noexcept override;
    std::coroutine_handle<> OnTaskUnwound(TaskPromiseBase& task) noexcept override;

protected:
    /// Raises the failure, or (when `suppress` is false) OperationCanceledError; true when cancelled.
    bool End(bool suppress);

private:
    bool Attach(std::coroutine_handle<> waiting);
    void Record(TaskOutcome outcome, std::exception_ptr failure) noexcept;
    std::coroutine_handle<> CountDown() noexcept;

    std::span<Task<>> _tasks;
    std::exception_ptr _failure;
    std::size_t _pending = 0;
    bool _anyCancelled = false;
};

template <bool SUPPRESS>
class WhenAllAwaiter final : public WhenAllWaiter {
public:
    using WhenAllWaiter::WhenAllWaiter;
    auto await_resume() {
        if constexpr (SUPPRESS) {
            return End(true);
        } else {
            End(false);
        }
    }
};

} // namespace detail

/// What WhenAll returns: a description to co_await.
template <class Tasks, bool SUPPRESS = false>
class [[nodiscard]] WhenAllWait {
public:
    WhenAllWait(Tasks tasks, CancellationToken token)
        : _tasks(std::move(tasks))
        , _token(std::move(token)) {}

    /// The same wait, resuming with true when cancelled instead of raising.
    WhenAllWait<Tasks, true> SuppressCancellationThrow() && { return {std::move(_tasks), std::move(_token)}; }

    detail::WhenAllAwaiter<SUPPRESS> operator co_await() && {
        return {std::span<Task<>>(_tasks), std::move(_token)};
    }

private:
    Tasks _tasks;
    CancellationToken _token;
};

inline WhenAllWait<std::span<Task<>>> WhenAll(std::span<Task<>> tasks, CancellationToken token = {}) {
    return {tasks, std::move(token)};
}

template <class... Tasks>
    requires(std::same_as<Tasks, Task<>> && ...)
WhenAllWait<std::array<Task<>, sizeof...(Tasks)>> WhenAll(Tasks... tasks) {
    return {{std::move(tasks)...}, {}};
}

} // namespace engine
