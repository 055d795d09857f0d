/*
 * Keeps a coroutine frame, its handle, its waiter and its owner consistent, whichever of them goes
 * first. A new promise joins an owner's list, and a free one leaves that list when another task
 * awaits it. It ends through Finish once its body has returned or thrown, or through Unwind, which
 * destroys it at a wait. Both clear the links first, because the promise lives inside the frame. A
 * finished frame stays until its handle lets go.
 */
#include <optional>
#include <string>

#include <engine/core/errors.h>
#include <engine/core/log.h>
#include <engine/scene/world.h>
#include <engine/tasks/cancellable_wait.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task_promise.h>

namespace engine::detail {

TaskHandleBase::TaskHandleBase(TaskPromiseBase& promise) noexcept
    : _promise(&promise) {
    promise._handle = this;
}

TaskHandleBase::TaskHandleBase(TaskHandleBase&& other) noexcept
    : _promise(std::exchange(other._promise, nullptr))
    , _unwound(std::exchange(other._unwound, false)) {
    // The promise holds a raw pointer to its handle, so a move must repoint it, or Finish and
    // Unwind would act on a dead handle.
    if (_promise) _promise->_handle = this;
}

TaskHandleBase& TaskHandleBase::operator=(TaskHandleBase&& other) noexcept {
    if (this != &other) {
        Release();
        _promise = std::exchange(other._promise, nullptr);
        _unwound = std::exchange(other._unwound, false);
        if (_promise) _promise->_handle = this;
    }
    return *this;
}

void TaskHandleBase::Release() noexcept {
    _unwound = false;
    if (TaskPromiseBase* promise = std::exchange(_promise, nullptr)) promise->ReleaseHandle();
}

TaskPromiseBase::~TaskPromiseBase() {
    if (_handle) {
        _handle->_promise = nullptr;
        _handle->_unwound = true;
    }
}

void TaskPromiseBase::StartMember(TaskOwner& owner, ObjectId ownerId) noexcept {
    _member = true;
    _ownerId = ownerId;
    ListOf(owner).Add(*this);
}

void TaskPromiseBase::StartFree() {
    // Until a task awaits it, a free coroutine belongs to the scene in which it started.
    if (World* world = World::TryCurrent()) ListOf(world->Scenes().ActiveScene()).Add(*this);
}

OwnedTaskList& TaskPromiseBase::ListOf(TaskOwner& owner) const noexcept {
    return _kind == TaskKind::Routine ? owner.OwnedRoutines() : owner.OwnedTasks();
}

void TaskPromiseBase::unhandled_exception() noexcept {
    _failure = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledError&) {
        _cancelled = true;
    } catch (...) {
    }
}

void TaskPromiseBase::AttachWaiter(TaskWaiter& waiter) {
    if (_waiter) throw InvalidOperationError("A task can be awaited by one waiter at a time.");
    _waiter = &waiter;
    if (!_member && waiter.WaitingTask()) {
        DetachFromOwner();
        _adopter = waiter.WaitingTask();
    }
}

void TaskPromiseBase::DetachWaiter(TaskWaiter& waiter) noexcept {
    if (_waiter != &waiter) return;
    _waiter = nullptr;
    // Member coroutines, and free ones awaited from outside a task, have no adopter, so they run
    // on without a waiter.
    if (!_adopter || _adopter != waiter.WaitingTask()) return;
    // The waiting task is going (or stopped waiting): what belonged to it goes too.
    _adopter = nullptr;
    if (_state == State::Suspended) {
        Unwind(nullptr);
    } else if (_state == State::Running) {
        _unwindPending = true;
    }
}

TaskOutcome TaskPromiseBase::TakeOutcome(std::exception_ptr& failure) noexcept {
    if (_outcomeTaken) return TaskOutcome::Taken;
    _outcomeTaken = true;
    // Tested before _failure, because unhandled_exception stores a cancellation there too and it
    // would otherwise count as Failed.
    if (_cancelled) return TaskOutcome::Cancelled;
    if (_failure) {
        failure = _failure;
        return TaskOutcome::Failed;
    }
    return TaskOutcome::Completed;
}

void TaskPromiseBase::UnwindFromOwner(const OwnedTaskList& from) noexcept {
    if (_state == State::Suspended) {
        Unwind(&from);
    } else if (_state == State::Running) {
        _unwindPending = true; // it is on the call stack: it unwinds at its next wait
    }
}

const TaskPromiseBase& TaskPromiseBase::Root() const noexcept {
    const TaskPromiseBase* task = this;
    // If A awaits free B and B awaits free C, C's root is A, the one an owner's list can still
    // hold.
    while (task->_adopter)
        task = task->_adopter;
    return *task;
}

std::coroutine_handle<> TaskPromiseBase::Finish() noexcept {
    _state = State::Done;
    DetachFromOwner();
    _adopter = nullptr;
    std::coroutine_handle<> next = std::noop_coroutine();
    // A waiter that takes the outcome here also keeps the failure out of the log below.
    if (TaskWaiter* waiter = std::exchange(_waiter, nullptr)) next = waiter->OnTaskFinished(*this);
    if (!_handle) {
        ReportUnobservedFailure();
        _frame.destroy(); // this promise is gone now
    }
    return next;
}

void TaskPromiseBase::Unwind(const OwnedTaskList* from) noexcept {
    // Leaving Suspended first keeps destructors run by destroy() from unwinding this frame again
    // through UnwindFromOwner or DetachWaiter.
    _state = State::Unwinding;
    _cancelled = true;
    DetachFromOwner();
    _adopter = nullptr;
    if (_handle) {
        _handle->_promise = nullptr;
        _handle->_unwound = true;
        _handle = nullptr;
    }
    TaskWaiter* waiter = std::exchange(_waiter, nullptr);
    std::coroutine_handle<> next;
    std::optional<DestructionWatch> watch;
    if (waiter) {
        next = waiter->OnTaskUnwound(*this);
        // A waiting task that the same unwind reaches is destroyed, not resumed.
        const TaskPromiseBase* waiting = waiter->WaitingTask();
        // If A awaits C and both are in the list being unwound, C goes first and finds A still
        // held there, so A is not resumed. Under another owner, A resumes and sees the
        // cancellation.
        if (from && waiting && from->Holds(waiting->Root())) next = nullptr;
        // Destructors in the frame may destroy the waiter, which would leave next pointing to a
        // dead frame.
        watch.emplace(waiter->Anchor());
    }
    const std::coroutine_handle<> frame = _frame;
    frame.destroy(); // this promise is gone now
    if (next && !watch->IsDestroyed()) ResumeGuarded(next);
}

void TaskPromiseBase::ReleaseHandle() noexcept {
    _handle = nullptr;
    // An unfinished task runs on, and Finish frees its frame because _handle is now null.
    if (_state == State::Done) {
        ReportUnobservedFailure();
        _frame.destroy();
    }
}

void TaskPromiseBase::ReportUnobservedFailure() const noexcept {
    if (!_failure || _cancelled || _outcomeTaken) return;
    if (_ownerId) {
        Log::Exception(_failure, ObjectRegistry::Find(_ownerId));
    } else if (World* world = World::TryCurrent()) {
        Log::Exception(_failure, "scene " + world->Scenes().ActiveScene().Name());
    } else {
        Log::Exception(_failure, std::string_view("task"));
    }
}

} // namespace engine::detail
