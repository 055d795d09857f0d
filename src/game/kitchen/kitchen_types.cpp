#include <engine/content/content_registry.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/kitchen_types.h>

namespace game::kitchen {

void RegisterKitchenTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<InteractionModule>("InteractionModule");
}

} // namespace game::kitchen
