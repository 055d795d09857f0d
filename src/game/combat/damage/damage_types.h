// Registers the authorable types of src/game/combat/damage.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterDamageTypes(engine::ContentRegistry& registry);

} // namespace game::combat
