// Registers the authorable types of src/game/progression/tasks.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::progression {

void RegisterTaskTypes(engine::ContentRegistry& registry);

} // namespace game::progression
