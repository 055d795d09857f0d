#include <engine/animation/animation_system.h>
#include <engine/audio/audio_system.h>
#include <engine/input/input_system.h>
#include <engine/physics/physics_world.h>
#include <engine/render/particles/particle_simulation.h>
#include <engine/render/render_system.h>
#include <engine/scene/world.h>
#include <engine/tasks/task_scheduler.h>
#include <engine/text/localization.h>
#include <engine/tween/tween_runner.h>
#include <engine/ui/ui_system.h>

namespace engine::detail {

void InstallCoreSystems(World& world) {
    // Input runs first, at frame start, so that the whole frame sees this frame's devices.
    // At each later point of the frame, waiting tasks resume before tweens advance.
    world.AddSystem<InputSystem>();
    world.AddSystem<TaskScheduler>(world);
    world.AddSystem<TweenRunner>();
    // Each physics step's solver and contact callbacks, after that step's tasks and tweens.
    world.AddSystem<PhysicsWorld>();
    // Before the late-update callbacks, after tasks and tweens: what animators write wins, and late
    // updates see it.
    world.AddSystem<AnimationSystem>();
    // After the late-update callbacks, once tasks and tweens have moved everything: particles and
    // trails start from the frame's final poses.
    world.AddSystem<ParticleSimulation>();
    // The string tables take no part in the frame.
    world.AddSystem<Localization>();
    // The interface lays out and handles input before the update callbacks, and builds its
    // meshes after late update, ready for drawing.
    world.AddSystem<UiSystem>();
    // Sound runs at the end of the frame, after everything that starts or changes it.
    world.AddSystem<AudioSystem>();
    // Draws in the render phase; without a display it keeps its lists and draws nothing.
    world.AddSystem<RenderSystem>();
}

} // namespace engine::detail
