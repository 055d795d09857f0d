// Registers the authorable types of src/game/ui.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterUiTypes(engine::ContentRegistry& registry);

} // namespace game::ui
