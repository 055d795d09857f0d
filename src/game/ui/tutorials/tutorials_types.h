// Registers the authorable types of src/game/ui/tutorials.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterTutorialTypes(engine::ContentRegistry& registry);

} // namespace game::ui
