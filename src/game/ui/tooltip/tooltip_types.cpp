#include <engine/content/content_registry.h>
#include <game/ui/tooltip/tooltip_types.h>

namespace game::ui {

void RegisterTooltipTypes(engine::ContentRegistry& registry) {
    // One line a type.
    static_cast<void>(registry);
}

} // namespace game::ui
