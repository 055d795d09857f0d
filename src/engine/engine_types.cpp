#include <engine/content/content_registry.h>
#include <engine/engine_types.h>
#include <engine/render/render_types.h>
#include <engine/text/text_types.h>
#include <engine/tween/tween_content.h>
#include <engine/ui/ui_types.h>

namespace engine {

void RegisterEngineTypes(ContentRegistry& registry) {
    // One line a module, in the order of the folders.
    RegisterTweenTypes(registry);
    RegisterTextTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
}

} // namespace engine
