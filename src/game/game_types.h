// Registers every authorable type of the game's rules, folder by folder.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game {

void RegisterGameTypes(engine::ContentRegistry& registry);

} // namespace game
