// The machinery behind Task and Routine: what every coroutine frame of ours
// carries. Game code never names these types.
//
// A frame is Running while it executes (it is on the call stack), Suspended in a
// wait, Done once it has returned or failed, and Unwinding while it is destroyed.
// Its owner unwinds it by destroying a suspended frame, which runs every live
// destructor innermost first and cannot be caught; a running frame is marked and
// destroyed at its next wait instead. Every co_await passes through GuardedAwait,
// which keeps that state and works with any standard awaitable.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include <engine/core/engine_object.h>
#include <engine/tasks/frame_pool.h>
#include <engine/tasks/task_owner.h>
#include <engine/tasks/wait_list.h>

namespace engine::detail {

class TaskPromiseBase;

enum class TaskKind : std::uint8_t {
    Task,    ///< Ends with its owner's destruction or a token.
    Routine, ///< Also ends when its owner's object is deactivated.
};

/// What awaits a task (at most one at a time): a co_await of it, or a when-all.
class TaskWaiter {
public:
    TaskWaiter(const TaskWaiter&) = delete;
    TaskWaiter& operator=(const TaskWaiter&) = delete;

    /// The task returned or failed; the waiter takes its outcome now, since the frame may
    /// go right after. Returns what to resume (the waiting coroutine, or a no-op).
    virtual std::coroutine_handle<> OnTaskFinished(TaskPromiseBase& task) noexcept = 0;
    /// The task is being unwound as cancelled. Returns what to resume once its frame is gone.
    virtual std::coroutine_handle<> OnTaskUnwound(TaskPromiseBase& task) noexcept = 0;

    /// The waiting coroutine when it is a task of ours: free coroutines that it awaits belong to it.
    TaskPromiseBase* WaitingTask() const noexcept { return _waitingTask; }
    DestructionAnchor& Anchor() noexcept { return _anchor; }

protected:
    TaskWaiter() = default;
    virtual ~TaskWaiter() = default;
    TaskPromiseBase* _waitingTask = nullptr;

private:
    DestructionAnchor _anchor;
};

enum class TaskOutcome : std::uint8_t { Completed, Failed, Cancelled, Taken };

/// The link between a Task object and its frame: whichever goes first tells the other.
class TaskHandleBase {
protected:
    TaskHandleBase() noexcept = default;
    explicit TaskHandleBase(TaskPromiseBase& promise) noexcept;
    TaskHandleBase(TaskHandleBase&& other) noexcept;
    TaskHandleBase& operator=(TaskHandleBase&& other) noexcept;
    ~TaskHandleBase() { Release(); }

    /// Lets the frame go: a running task runs on; a finished one is freed.
    void Release() noexcept;

    TaskPromiseBase* _promise = nullptr;
    bool _unwound = false; ///< The frame was unwound as cancelled before it finished.

private:
    friend class TaskPromiseBase;
};

class TaskPromiseBase : public OwnedTask {
public:
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // The coroutine protocol.
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct FinalAwaiter {
            TaskPromiseBase& promise;
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
                return promise.Finish();
            }
            void await_resume() noexcept {}
        };
        return FinalAwaiter{*this};
    }
    void unhandled_exception() noexcept;
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable);

    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        FramePool::Deallocate(frame, size);
    }

    // For waiters.
    bool IsDone() const noexcept { return _state == State::Done; }
    bool HasWaiter() const noexcept { return _waiter != nullptr; }
    /// Raises InvalidOperationError when another waiter has it. A free coroutine now
    /// belongs to the waiting task.
    void AttachWaiter(TaskWaiter& waiter);
    /// The waiter goes before the task finished: a coroutine that belonged to it unwinds.
    void DetachWaiter(TaskWaiter& waiter) noexcept;
    /// Once only; the failure (if any) is then the taker's to raise.
    TaskOutcome TakeOutcome(std::exception_ptr& failure) noexcept;

    // For GuardedAwait.
    bool UnwindPending() const noexcept { return _unwindPending; }
    void MarkSuspended() noexcept { _state = State::Suspended; }
    void MarkRunning() noexcept { _state = State::Running; }
    /// Destroys the frame, which is at a wait that has not begun.
    void UnwindAtSuspension() noexcept { Unwind(nullptr); }

    void UnwindFromOwner(const OwnedTaskList& from) noexcept override;

protected:
    explicit TaskPromiseBase(TaskKind kind) noexcept
        : _kind(kind) {}
    ~TaskPromiseBase();

    void SetFrame(std::coroutine_handle<> frame) noexcept { _frame = frame; }
    void StartMember(TaskOwner& owner, ObjectId ownerId) noexcept;
    void StartFree();

private:
    friend class TaskHandleBase;
    enum class State : std::uint8_t { Running, Suspended, Done, Unwinding };

    std::coroutine_handle<> Finish() noexcept;
    void Unwind(const OwnedTaskList* from) noexcept;
    void ReleaseHandle() noexcept;
    /// The task that owns this one through the chain of awaiting tasks (itself when free of one).
    const TaskPromiseBase& Root() const noexcept;
    OwnedTaskList& ListOf(TaskOwner& owner) const noexcept;
    void ReportUnobservedFailure() const noexcept;

    std::coroutine_handle<> _frame;
    TaskHandleBase* _handle = nullptr;
    TaskWaiter* _waiter = nullptr;
    TaskPromiseBase* _adopter = nullptr; ///< The task that awaits this free coroutine and owns it.
    std::exception_ptr _failure;
    ObjectId _ownerId;
    State _state = State::Running;
    TaskKind _kind;
    bool _member = false;
    bool _unwindPending = false;
    bool _cancelled = false;
    bool _outcomeTaken = false;
};

/// The awaiter that an awaitable yields: its own operator co_await, or itself.
template <class Awaitable>
decltype(auto) GetAwaiter(Awaitable&& awaitable) {
    if constexpr (requires { std::forward<Awaitable>(awaitable).operator co_await(); }) {
        return std::forward<Awaitable>(awaitable).operator co_await();
    } else if constexpr (requires { operator co_await(std::forward<Awaitable>(awaitable)); }) {
        return operator co_await(std::forward<Awaitable>(awaitable));
    } else {
        return std::forward<Awaitable>(awaitable);
    }
}

/// Wraps every awaiter that a task meets: a frame whose owner asked for it to unwind
/// while it ran is destroyed here instead of waiting.
template <class Awaiter>
class GuardedAwait {
public:
    template <class Awaitable>
    GuardedAwait(TaskPromiseBase& promise, Awaitable&& awaitable)
        : _promise(promise)
        , _awaiter(GetAwaiter(std::forward<Awaitable>(awaitable))) {}

    bool await_ready() {
        if (_promise.UnwindPending()) return false;
        return _awaiter.await_ready();
    }

    template <class Promise>
    auto await_suspend(std::coroutine_handle<Promise> coroutine) {
        using Result = decltype(_awaiter.await_suspend(coroutine));
        if (_promise.UnwindPending()) {
            // Destroys the frame and this object with it: touch nothing afterwards.
            _promise.UnwindAtSuspension();
            if constexpr (std::is_void_v<Result>) {
                return;
            } else if constexpr (std::is_same_v<Result, bool>) {
                return true;
            } else {
                return std::coroutine_handle<>(std::noop_coroutine());
            }
        }
        _promise.MarkSuspended();
        try {
            if constexpr (std::is_void_v<Result> || std::is_same_v<Result, bool>) {
                return _awaiter.await_suspend(coroutine);
            } else {
                return std::coroutine_handle<>(_awaiter.await_suspend(coroutine));
            }
        } catch (...) {
            _promise.MarkRunning(); // an error from await_suspend resumes the coroutine with it
            throw;
        }
    }

    decltype(auto) await_resume() {
        _promise.MarkRunning();
        return _awaiter.await_resume();
    }

private:
    TaskPromiseBase& _promise;
    Awaiter _awaiter;
};

template <class Awaitable>
auto TaskPromiseBase::await_transform(Awaitable&& awaitable) {
    using Awaiter = decltype(GetAwaiter(std::declval<Awaitable>()));
    return GuardedAwait<Awaiter>(*this, std::forward<Awaitable>(awaitable));
}

} // namespace engine::detail
