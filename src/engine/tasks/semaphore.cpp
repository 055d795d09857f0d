#include <engine/core/errors.h>
#include <engine/tasks/semaphore.h>

namespace engine {

namespace detail {

bool SemaphoreWaiter::await_ready() noexcept {
    if (EndsAtOnce()) return true;
    if (_semaphore._closing) {
        MarkCancelled();
        return true;
    }
    // A free slot is taken at once, unless others queue for it already.
    if (_semaphore._count > 0 && _semaphore._waiters.IsEmpty()) {
        --_semaphore._count;
        return true;
    }
    return false;
}

void SemaphoreWaiter::await_suspend(std::coroutine_handle<> waiting) {
    Suspend(waiting);
    _semaphore._waiters.PushBack(*this);
}

SemaphoreSlot SemaphoreWaiter::TakeSlot() noexcept {
    return SemaphoreSlot(_semaphore);
}

} // namespace detail

SemaphoreSlot::SemaphoreSlot(Semaphore& semaphore) noexcept
    : _semaphore(&semaphore) {
    semaphore._slots.PushBack(*this);
}

SemaphoreSlot::SemaphoreSlot(SemaphoreSlot&& other) noexcept
    : _semaphore(std::exchange(other._semaphore, nullptr)) {
    TakePlaceOf(other);
}

SemaphoreSlot& SemaphoreSlot::operator=(SemaphoreSlot&& other) noexcept {
    if (this != &other) {
        Release();
        _semaphore = std::exchange(other._semaphore, nullptr);
        TakePlaceOf(other);
    }
    return *this;
}

void SemaphoreSlot::Release() noexcept {
    Unlink();
    if (Semaphore* semaphore = std::exchange(_semaphore, nullptr)) semaphore->Release();
}

Semaphore::Semaphore(int initialCount)
    : _count(initialCount) {
    if (initialCount < 0) throw ArgumentOutOfRangeError("A semaphore starts with 0 or more slots.");
}

Semaphore::~Semaphore() {
    // The tasks resumed here may wait on this semaphore again: such a wait neither queues
    // nor takes a free slot, which would outlive it, but ends at once as cancelled.
    _closing = true;
    while (SemaphoreSlot* slot = _slots.PopFront())
        slot->_semaphore = nullptr;
    while (detail::SemaphoreWaiter* waiter = _waiters.Front()) {
        waiter->MarkCancelled();
        waiter->Wake();
    }
}

void Semaphore::Release() noexcept {
    ++_count;
    // A slot released by a task that this loop resumed is handed on by the loop, not by
    // a nested one, so a long queue does not nest resumptions.
    if (_handingOut) return;
    _handingOut = true;
    detail::DestructionWatch watch(_anchor);
    while (_count > 0) {
        detail::SemaphoreWaiter* waiter = _waiters.Front();
        if (!waiter) break;
        --_count;
        waiter->Wake(); // may destroy this semaphore
        if (watch.IsDestroyed()) return;
    }
    _handingOut = false;
}

} // namespace engine
