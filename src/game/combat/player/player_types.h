// Registers the authorable types of src/game/combat/player.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterPlayerTypes(engine::ContentRegistry& registry);

} // namespace game::combat
