// Registers the authorable types of src/game/ui/touch.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterTouchTypes(engine::ContentRegistry& registry);

} // namespace game::ui
