#include <engine/content/content_registry.h>
#include <game/kitchen/kitchen_types.h>

namespace game::kitchen {

void RegisterKitchenTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::kitchen
