/*
 * Polls an operation once per frame until it is done or far enough along.
 */
#include <engine/tasks/waits.h>
#include <foundation/tasks/async_operation_extensions.h>

namespace foundation {

engine::Task<> WaitForProgress(std::shared_ptr<engine::AsyncOperation> operation, float threshold,
                               engine::ResumePoint point, engine::CancellationToken token) {
    if (!operation) throw engine::ArgumentNullError("operation");
    // Being done ends the wait even when the threshold is above any progress reached.
    while (!operation->IsDone() && operation->Progress() < threshold)
        co_await engine::NextFrame(point, token);
}

} // namespace foundation
