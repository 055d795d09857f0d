// What owns coroutines. A component's member coroutines belong to it and unwind
// when it is destroyed; a routine also ends when the component's object is
// deactivated. Data assets, scenes and the world own coroutines too.
#pragma once

#include <engine/tasks/wait_list.h>

namespace engine {

namespace detail {

class OwnedTaskList;

/// A running coroutine as its owner sees it.
class OwnedTask : public ListNode {
public:
    /// Unwinds the coroutine as cancelled. The list has already removed it and does not
    /// touch it again: the coroutine's memory may be gone when this returns.
    virtual void UnwindFromOwner(const OwnedTaskList& from) noexcept = 0;
    void DetachFromOwner() noexcept { Unlink(); }
    bool HasOwner() const noexcept { return IsLinked(); }

protected:
    OwnedTask() = default;
    ~OwnedTask() = default;
};

class OwnedTaskList final : private detail::List<OwnedTask> {
public:
    OwnedTaskList() = default;
    ~OwnedTaskList() { UnwindAll(); }

    void Add(OwnedTask& task) noexcept { PushBack(task); }
    void Remove(OwnedTask& task) noexcept {
        if (Holds(task)) task.Unlink();
    }
    bool Holds(const OwnedTask& task) const noexcept { return task.Holder() == this; }
    using List::IsEmpty;
    /// Unwinds the newest first, so that a coroutine unwinds before the one that awaits it;
    /// coroutines started while unwinding are unwound too.
    void UnwindAll() noexcept;
};

} // namespace detail

class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    detail::OwnedTaskList& OwnedTasks() noexcept { return _tasks; }
    detail::OwnedTaskList& OwnedRoutines() noexcept { return _routines; }

protected:
    ~TaskOwner() = default;

private:
    detail::OwnedTaskList _tasks;
    detail::OwnedTaskList _routines;
};

} // namespace engine
