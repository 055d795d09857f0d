// Registers the authorable types of src/game/flow.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::flow {

void RegisterFlowTypes(engine::ContentRegistry& registry);

} // namespace game::flow
