#include <engine/content/content_registry.h>
#include <engine/engine_types.h>
#include <engine/input/input_types.h>
#include <engine/tween/tween_content.h>

namespace engine {

void RegisterEngineTypes(ContentRegistry& registry) {
    // One line a module, in the order of the folders.
    RegisterInputTypes(registry);
    RegisterTweenTypes(registry);
}

} // namespace engine
