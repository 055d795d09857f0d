#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::dungeon {

/// The loot drops' authored types.
void RegisterLootTypes(engine::ContentRegistry& registry);

} // namespace game::dungeon
