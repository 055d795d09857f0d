#include <engine/scene/world.h>
#include <engine/tween/tween_runner.h>

namespace engine::detail {

void InstallCoreSystems(World& world) {
    // The task scheduler joins here.
    world.AddSystem<TweenRunner>();
}

} // namespace engine::detail
