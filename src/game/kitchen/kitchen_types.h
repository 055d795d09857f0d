// Registers the authorable types of src/game/kitchen.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::kitchen {

void RegisterKitchenTypes(engine::ContentRegistry& registry);

} // namespace game::kitchen
