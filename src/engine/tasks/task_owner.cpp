/*
 * Empties a list of coroutines by unlinking each one before unwinding it.
 */
#include <engine/tasks/task_owner.h>

namespace engine::detail {

void OwnedTaskList::UnwindAll() noexcept {
    while (OwnedTask* task = Back()) {
        task->Unlink();
        task->UnwindFromOwner(*this);
    }
}

} // namespace engine::detail
