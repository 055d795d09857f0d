// Registers the authorable types of src/game/ui/screen.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterScreenTypes(engine::ContentRegistry& registry);

} // namespace game::ui
