// Registers the authorable types of src/game/effects.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::effects {

void RegisterEffectsTypes(engine::ContentRegistry& registry);

} // namespace game::effects
