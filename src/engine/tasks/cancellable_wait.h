// The part of a wait that a cancellation token can end. While a task is
// suspended in the wait, cancelling the token resumes it inside the cancel call;
// a wait begun on a token that is cancelled already ends at once. Destroying the
// wait (with its frame) unregisters it from the token and from any list.
#pragma once

#include <coroutine>

#include <engine/tasks/cancellation.h>
#include <engine/tasks/wait_list.h>

namespace engine::detail {

class CancellableWait : public ListNode {
public:
    CancellableWait(const CancellableWait&) = delete;
    CancellableWait& operator=(const CancellableWait&) = delete;
    virtual ~CancellableWait() = default;

    bool WasCancelled() const noexcept { return _cancelled; }

protected:
    explicit CancellableWait(CancellationToken token) noexcept
        : _token(std::move(token)) {}

    /// For await_ready: true, and the wait counts as cancelled, when the token already is.
    bool EndsAtOnce() noexcept;
    /// For await_suspend: remembers the suspended task and listens to the token.
    void Suspend(std::coroutine_handle<> waiter);
    /// Leaves every list, stops listening and resumes the task. The wait may be gone
    /// when this returns.
    void Wake() noexcept;
    /// Leaves every list and stops listening; the caller resumes the returned task.
    std::coroutine_handle<> EndWait() noexcept;
    /// Called when the token is cancelled during the wait; wakes the task as cancelled.
    virtual void OnCancelled() noexcept;
    void MarkCancelled() noexcept { _cancelled = true; }

private:
    static void CancelCallback(void* self) noexcept;

    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _waiter;
    bool _cancelled = false;
};

/// Resumes a suspended coroutine; an error that escapes it (only foreign coroutine types
/// let one) is logged and the frame goes on.
void ResumeGuarded(std::coroutine_handle<> coroutine) noexcept;

} // namespace engine::detail
