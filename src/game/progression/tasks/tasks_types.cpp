#include <engine/content/content_registry.h>
#include <game/progression/tasks/tasks_types.h>

namespace game::progression {

void RegisterTaskTypes(engine::ContentRegistry& registry) {
    // One line a type.
    static_cast<void>(registry);
}

} // namespace game::progression
