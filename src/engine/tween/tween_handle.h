// TweenHandle: the caller's view of a started tween or sequence, and the
// awaiter that lets any coroutine wait for one.
//
// A handle is a small value; it never matches a later tween, and once its tween
// has ended (completed, cancelled or without a target) it reads as inactive and
// cancelling it does nothing.
#pragma once

#include <coroutine>
#include <cstdint>

#include <engine/tasks/cancellation.h>
#include <engine/tween/tween_record.h>

namespace engine {

class TweenAwaiter;
class TweenRunner;

class TweenHandle {
public:
    /// A handle to nothing: inactive.
    TweenHandle() noexcept = default;

    /// Started and not yet ended.
    bool IsActive() const noexcept;
    /// Ends the tween with its value where it stands, no completion callback. Its
    /// awaiters resume normally inside this call.
    void Cancel() const;
    /// Waits until the tween ends. Cancelling the token cancels the tween and
    /// resumes this awaiter inside the cancel call with OperationCanceledError.
    TweenAwaiter Await(CancellationToken token = {}) const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class TweenRunner;
    friend class TweenAwaiter;
    TweenHandle(std::uint32_t index, std::uint64_t serial) noexcept
        : _index(index)
        , _serial(serial) {}
    detail::TweenRecord* Find() const noexcept;

    std::uint32_t _index = detail::NO_RECORD;
    std::uint64_t _serial = 0;
};

/// A standard awaiter, so that any coroutine type can co_await a tween. It is
/// resumed by the tween runner (after the due start callbacks have run) and
/// leaves the tween in its destructor, so a coroutine frame may be destroyed
/// while suspended on it.
class TweenAwaiter {
public:
    TweenAwaiter(TweenHandle handle, CancellationToken token) noexcept;
    ~TweenAwaiter();
    TweenAwaiter(const TweenAwaiter&) = delete;
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;

    /// Ready when the tween has ended, or when the token is cancelled (which cancels the tween).
    bool await_ready();
    /// False (resume at once) when the tween ended in between.
    bool await_suspend(std::coroutine_handle<> continuation);
    /// Raises OperationCanceledError when the token was cancelled.
    void await_resume() const;

private:
    friend class TweenRunner;
    static void OnTokenCancelled(void* awaiter);
    /// Called by the runner once it has taken this awaiter off the tween.
    void Resume();
    void Leave() noexcept;

    TweenHandle _handle;
    CancellationToken _token;
    CancellationRegistration _registration;
    std::coroutine_handle<> _continuation;
    detail::TweenRecord* _record = nullptr; ///< The tween's record while waiting on it.
    TweenAwaiter* _previous = nullptr;
    TweenAwaiter* _next = nullptr;
    bool _cancelled = false;
};

} // namespace engine
