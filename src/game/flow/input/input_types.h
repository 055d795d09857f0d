// Registers the authorable types of the input hub.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::flow {

void RegisterInputTypes(engine::ContentRegistry& registry);

} // namespace game::flow
