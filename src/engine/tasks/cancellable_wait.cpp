/*
 * Ends a suspended wait, either through Wake or through the token's callback, and resumes its
 * task.
 */
#include <exception>

#include <engine/core/log.h>
#include <engine/tasks/cancellable_wait.h>

namespace engine::detail {

bool CancellableWait::EndsAtOnce() noexcept {
    if (_token.IsCancellationRequested()) _cancelled = true;
    return _cancelled;
}

void CancellableWait::Suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    // The token was tested in await_ready and nothing ran since, so this cannot fire at once.
    if (_token.CanBeCanceled()) _registration = _token.Register(&CancelCallback, this);
}

void CancellableWait::Wake() noexcept {
    ResumeGuarded(EndWait());
}

std::coroutine_handle<> CancellableWait::EndWait() noexcept {
    // The wait leaves its list and token before the task resumes, because resuming may destroy it;
    // the handle is returned by value for the same reason.
    Unlink();
    _registration.Dispose();
    return _waiter;
}

void CancellableWait::OnCancelled() noexcept {
    // Set before waking, since the resumed task may ask WasCancelled at once.
    _cancelled = true;
    Wake();
}

void CancellableWait::CancelCallback(void* self) noexcept {
    static_cast<CancellableWait*>(self)->OnCancelled();
}

void ResumeGuarded(std::coroutine_handle<> coroutine) noexcept {
    try {
        coroutine.resume();
    } catch (...) {
        Log::Exception(std::current_exception(), "task");
    }
}

} // namespace engine::detail
