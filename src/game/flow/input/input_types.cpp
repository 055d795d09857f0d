#include <engine/content/content_registry.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>

namespace game::flow {

void RegisterInputTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<InputListener>("InputListener");
}

} // namespace game::flow
