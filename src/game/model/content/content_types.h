// The authorable types of content identity: the enum BiomeId and the registry
// ContentLookup (the definitions themselves register with their folders).
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterContentTypes(engine::ContentRegistry& registry);

} // namespace game::model
