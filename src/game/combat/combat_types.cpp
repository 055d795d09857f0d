#include <engine/content/content_registry.h>
#include <game/combat/combat_types.h>

namespace game::combat {

void RegisterCombatTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::combat
