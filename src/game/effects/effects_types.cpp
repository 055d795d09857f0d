#include <engine/content/content_registry.h>
#include <game/effects/effects_types.h>

namespace game::effects {

void RegisterEffectsTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::effects
