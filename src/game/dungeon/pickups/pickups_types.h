#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::dungeon {

/// The pickups' and the collector's authored types.
void RegisterPickupsTypes(engine::ContentRegistry& registry);

} // namespace game::dungeon
