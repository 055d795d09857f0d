// Registers the authorable types of the room's hazards.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::dungeon {

void RegisterHazardsTypes(engine::ContentRegistry& registry);

} // namespace game::dungeon
