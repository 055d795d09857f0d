// Registers the authorable types of src/game/ui/tooltip.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterTooltipTypes(engine::ContentRegistry& registry);

} // namespace game::ui
