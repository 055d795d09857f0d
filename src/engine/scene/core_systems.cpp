#include <engine/scene/world.h>
#include <engine/tasks/task_scheduler.h>

namespace engine::detail {

void InstallCoreSystems(World& world) {
    // Waiting tasks resume before tweens advance at each point; the tween runner joins here.
    world.AddSystem<TaskScheduler>(world);
}

} // namespace engine::detail
