// Registers the authorable types of src/game/combat/buffs.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::combat {

void RegisterBuffsTypes(engine::ContentRegistry& registry);

} // namespace game::combat
