// Registers the authorable types of src/game/ui/inventory.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterInventoryTypes(engine::ContentRegistry& registry);

} // namespace game::ui
