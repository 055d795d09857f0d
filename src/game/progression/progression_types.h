// Registers the authorable types of src/game/progression.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::progression {

void RegisterProgressionTypes(engine::ContentRegistry& registry);

} // namespace game::progression
