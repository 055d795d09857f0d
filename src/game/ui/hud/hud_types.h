// Registers the authorable types of src/game/ui/hud.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterHudTypes(engine::ContentRegistry& registry);

} // namespace game::ui
