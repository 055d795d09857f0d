/*
 * Counts unfinished tasks down to zero and then resumes the coroutine waiting for them all. The
 * readiness check validates the tasks, records those already done and counts the rest; attaching
 * then makes this waiter their listener, and each later finish or unwind lowers the count. Failure
 * and cancellation are gathered along the way and turned into an exception or a result only when
 * the wait ends.
 */
#include <engine/core/errors.h>
#include <engine/tasks/when_all.h>

namespace engine::detail {

WhenAllWaiter::~WhenAllWaiter() {
    for (Task<>& task : _tasks) {
        if (TaskPromiseBase* promise = TaskAccess::Promise(task)) promise->DetachWaiter(*this);
    }
}

bool WhenAllWaiter::await_ready() {
    // Checking the whole span before any outcome is taken means a rejected call leaves the tasks'
    // outcomes in place.
    for (const Task<>& task : _tasks) {
        const TaskPromiseBase* promise = TaskAccess::Promise(task);
        if (!promise && !TaskAccess::Unwound(task)) throw ArgumentError("WhenAll was given an empty task.");
        if (promise && promise->HasWaiter())
            throw InvalidOperationError("A task can be awaited by one waiter at a time.");
    }
    if (EndsAtOnce()) {
        // Unfinished tasks are attached in await_suspend all the same, so that the free
        // ones become the waiting task's and unwind with this wait.
        for (const Task<>& task : _tasks) {
            const TaskPromiseBase* promise = TaskAccess::Promise(task);
            if (promise && !promise->IsDone()) ++_pending;
        }
        return _pending == 0;
    }
    for (Task<>& task : _tasks) {
        TaskPromiseBase* promise = TaskAccess::Promise(task);
        if (!promise) {
            // A task without a promise got past the check above, so it has unwound and counts as
            // cancelled.
            _anyCancelled = true;
        } else if (promise->IsDone()) {
            std::exception_ptr failure;
            Record(promise->TakeOutcome(failure), failure);
        } else {
            ++_pending;
        }
    }
    return _pending == 0;
}

bool WhenAllWaiter::Attach(std::coroutine_handle<> waiting) {
    for (Task<>& task : _tasks) {
        TaskPromiseBase* promise = TaskAccess::Promise(task);
        if (promise && !promise->IsDone()) promise->AttachWaiter(*this);
    }
    // Ended at once: the waiting coroutine goes on, and this waiter's end detaches them.
    if (WasCancelled()) return false;
    Suspend(waiting);
    return true;
}

void WhenAllWaiter::Record(TaskOutcome outcome, std::exception_ptr failure) noexcept {
    switch (outcome) {
    case TaskOutcome::Failed:
        if (!_failure) _failure = std::move(failure);
        break;
    case TaskOutcome::Cancelled:
        _anyCancelled = true;
        break;
    case TaskOutcome::Taken:
        if (!_failure)
            _failure = std::make_exception_ptr(InvalidOperationError("This task was awaited already."));
        break;
    case TaskOutcome::Completed:
        break;
    }
}

std::coroutine_handle<> WhenAllWaiter::CountDown() noexcept {
    // With three tasks of which one was done beforehand, the count starts at 2: the next finish
    // leaves 1 and resumes nothing, the last reaches 0 and ends the wait.
    if (--_pending > 0) return std::noop_coroutine();
    return EndWait();
}

std::coroutine_handle<> WhenAllWaiter::OnTaskFinished(TaskPromiseBase& task) noexcept {
    std::exception_ptr failure;
    Record(task.TakeOutcome(failure), failure);
    return CountDown();
}

std::coroutine_handle<> WhenAllWaiter::OnTaskUnwound(TaskPromiseBase& /*task*/) noexcept {
    _anyCancelled = true;
    return CountDown();
}

bool WhenAllWaiter::End(bool suppress) {
    // Tested before cancellation, so a real error is raised even when `suppress` is set.
    if (_failure) std::rethrow_exception(_failure);
    const bool cancelled = _anyCancelled || WasCancelled();
    if (cancelled && !suppress) throw OperationCanceledError();
    return cancelled;
}

} // namespace engine::detail
