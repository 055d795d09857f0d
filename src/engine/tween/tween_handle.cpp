#include <exception>

#include <engine/core/log.h>
#include <engine/tween/tween_handle.h>
#include <engine/tween/tween_runner.h>

namespace engine {

detail::TweenRecord* TweenHandle::Find() const noexcept {
    TweenRunner* runner = TweenRunner::TryCurrent();
    return runner ? runner->Find(_index, _serial) : nullptr;
}

bool TweenHandle::IsActive() const noexcept {
    const detail::TweenRecord* record = Find();
    return record && record->state == detail::RecordState::Running;
}

void TweenHandle::Cancel() const {
    if (detail::TweenRecord* record = Find()) TweenRunner::Current().Cancel(*record);
}

TweenAwaiter TweenHandle::Await(CancellationToken token) const {
    return TweenAwaiter(*this, std::move(token));
}

TweenAwaiter::TweenAwaiter(TweenHandle handle, CancellationToken token) noexcept
    : _handle(handle)
    , _token(std::move(token)) {}

TweenAwaiter::~TweenAwaiter() {
    Leave();
}

bool TweenAwaiter::await_ready() {
    if (_token.IsCancellationRequested()) {
        _cancelled = true;
        _handle.Cancel();
        return true;
    }
    return !_handle.IsActive();
}

bool TweenAwaiter::await_suspend(std::coroutine_handle<> continuation) {
    _record = _handle.Find();
    if (!_record) return false;
    _continuation = continuation;
    // Last in the list: awaiters resume in the order they began waiting.
    TweenAwaiter** slot = &_record->firstAwaiter;
    while (*slot) {
        _previous = *slot;
        slot = &(*slot)->_next;
    }
    *slot = this;
    if (_token.CanBeCanceled()) _registration = _token.Register(&TweenAwaiter::OnTokenCancelled, this);
    return true;
}

void TweenAwaiter::await_resume() const {
    if (_cancelled) throw OperationCanceledError();
}

void TweenAwaiter::OnTokenCancelled(void* awaiter) {
    auto* self = static_cast<TweenAwaiter*>(awaiter);
    self->_cancelled = true;
    // Cancelling the tween resumes every awaiter, this one included, inside this call.
    self->_handle.Cancel();
}

void TweenAwaiter::Leave() noexcept {
    if (!_record) return;
    if (_previous) {
        _previous->_next = _next;
    } else {
        _record->firstAwaiter = _next;
    }
    if (_next) _next->_previous = _previous;
    _previous = nullptr;
    _next = nullptr;
    _record = nullptr;
}

void TweenAwaiter::Resume() {
    // Another awaiter of the same token may have ended the tween first, inside the same cancel call.
    _cancelled = _cancelled || _token.IsCancellationRequested();
    _registration.Dispose();
    // Nothing of this awaiter may be touched once the coroutine runs: it may finish and free it.
    const std::coroutine_handle<> continuation = _continuation;
    try {
        continuation.resume();
    } catch (...) {
        // The runner's pass must go on whatever escapes the coroutine.
        Log::Exception(std::current_exception(), "tween awaiter");
    }
}

} // namespace engine
