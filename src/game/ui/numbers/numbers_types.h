// Registers the authorable types of src/game/ui/numbers.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterNumbersTypes(engine::ContentRegistry& registry);

} // namespace game::ui
