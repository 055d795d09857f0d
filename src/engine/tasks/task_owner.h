// What owns coroutines. A component's member coroutines belong to it and unwind
// when it is destroyed; a routine also ends when the component's object is
// deactivated. Data assets, scenes and the world own coroutines too.
#pragma once

namespace engine {

namespace detail {

class OwnedTaskList;

/// A running coroutine as its owner sees it.
class OwnedTask {
public:
    /// Unwinds the coroutine as cancelled. The list has already removed it and does not
    /// touch it again: the coroutine's memory may be gone when this returns.
    virtual void UnwindFromOwner(const OwnedTaskList& from) noexcept = 0;
    void DetachFromOwner() noexcept;
    bool HasOwner() const noexcept { return _list != nullptr; }
    /// The list that holds this coroutine, or nullptr.
    const OwnedTaskList* List() const noexcept { return _list; }

protected:
    OwnedTask() = default;
    OwnedTask(const OwnedTask&) = delete;
    OwnedTask& operator=(const OwnedTask&) = delete;
    ~OwnedTask() { DetachFromOwner(); }

private:
    friend class OwnedTaskList;
    OwnedTask* _previous = nullptr;
    OwnedTask* _next = nullptr;
    OwnedTaskList* _list = nullptr;
};

class OwnedTaskList {
public:
    OwnedTaskList() = default;
    OwnedTaskList(const OwnedTaskList&) = delete;
    OwnedTaskList& operator=(const OwnedTaskList&) = delete;
    ~OwnedTaskList() { UnwindAll(); }

    void Add(OwnedTask& task) noexcept;
    void Remove(OwnedTask& task) noexcept;
    bool IsEmpty() const noexcept { return _last == nullptr; }
    /// Unwinds the newest first, so that a coroutine unwinds before the one that awaits it;
    /// coroutines started while unwinding are unwound too.
    void UnwindAll() noexcept;

private:
    OwnedTask* _first = nullptr;
    OwnedTask* _last = nullptr;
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
