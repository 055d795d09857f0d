// Registers the biome and room configuration's authored types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterBiomeTypes(engine::ContentRegistry& registry);

} // namespace game::model
