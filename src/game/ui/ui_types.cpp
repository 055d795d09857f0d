#include <engine/content/content_registry.h>
#include <game/ui/ui_types.h>

namespace game::ui {

void RegisterUiTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    (void)registry;
}

} // namespace game::ui
