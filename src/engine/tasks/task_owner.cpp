#include <engine/tasks/task_owner.h>

namespace engine::detail {

void OwnedTask::DetachFromOwner() noexcept {
    if (_list) _list->Remove(*this);
}

void OwnedTaskList::Add(OwnedTask& task) noexcept {
    task.DetachFromOwner();
    task._list = this;
    task._previous = _last;
    task._next = nullptr;
    if (_last) {
        _last->_next = &task;
    } else {
        _first = &task;
    }
    _last = &task;
}

void OwnedTaskList::Remove(OwnedTask& task) noexcept {
    if (task._list != this) return;
    if (task._previous) {
        task._previous->_next = task._next;
    } else {
        _first = task._next;
    }
    if (task._next) {
        task._next->_previous = task._previous;
    } else {
        _last = task._previous;
    }
    task._previous = task._next = nullptr;
    task._list = nullptr;
}

void OwnedTaskList::UnwindAll() noexcept {
    while (OwnedTask* task = _last) {
        Remove(*task);
        task->UnwindFromOwner(*this);
    }
}

} // namespace engine::detail
