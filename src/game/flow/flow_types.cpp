#include <engine/content/content_registry.h>
#include <game/flow/flow_types.h>

namespace game::flow {

void RegisterFlowTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::flow
