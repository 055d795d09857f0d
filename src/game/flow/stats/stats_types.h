// Registers the authorable types of the stat manager and the run buffs.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::flow {

void RegisterStatsTypes(engine::ContentRegistry& registry);

} // namespace game::flow
