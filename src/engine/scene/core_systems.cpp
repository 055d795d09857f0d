#include <engine/physics/physics_world.h>
#include <engine/scene/world.h>
#include <engine/tasks/task_scheduler.h>
#include <engine/tween/tween_runner.h>

namespace engine::detail {

void InstallCoreSystems(World& world) {
    // At each point of the frame, waiting tasks resume before tweens advance; in a physics
    // step both run before the solver and its contact callbacks.
    world.AddSystem<TaskScheduler>(world);
    world.AddSystem<TweenRunner>();
    world.AddSystem<PhysicsWorld>();
}

} // namespace engine::detail
