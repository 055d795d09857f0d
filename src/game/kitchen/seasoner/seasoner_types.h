// Registers the seasoning station's content types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::kitchen {

void RegisterSeasonerTypes(engine::ContentRegistry& registry);

} // namespace game::kitchen
