// Registers the authorable types of the shop and of the kitchen assistants.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::kitchen {

void RegisterShopTypes(engine::ContentRegistry& registry);

} // namespace game::kitchen
