#include <engine/render/render_system.h>
#include <engine/scene/world.h>
#include <engine/tasks/task_scheduler.h>
#include <engine/text/localization.h>
#include <engine/tween/tween_runner.h>
#include <engine/ui/ui_system.h>

namespace engine::detail {

void InstallCoreSystems(World& world) {
    // At each point of the frame, waiting tasks resume before tweens advance.
    world.AddSystem<TaskScheduler>(world);
    world.AddSystem<TweenRunner>();
    // The string tables take no part in the frame.
    world.AddSystem<Localization>();
    // The interface lays out and handles input before the update callbacks, and builds its
    // meshes after late update, ready for drawing.
    world.AddSystem<UiSystem>();
    // Draws in the render phase; without a display it keeps its lists and draws nothing.
    world.AddSystem<RenderSystem>();
}

} // namespace engine::detail
