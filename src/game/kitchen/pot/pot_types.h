// Registers the pot's content types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::kitchen {

void RegisterPotTypes(engine::ContentRegistry& registry);

} // namespace game::kitchen
