#include <engine/scene/world.h>

namespace engine::detail {

void InstallCoreSystems(World& /*world*/) {
    // The task scheduler and the tween runner join here.
}

} // namespace engine::detail
