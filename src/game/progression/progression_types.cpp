#include <engine/content/content_registry.h>
#include <game/progression/progression_types.h>

namespace game::progression {

void RegisterProgressionTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::progression
