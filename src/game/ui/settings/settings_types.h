// Registers the settings screen's types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::ui {

void RegisterSettingsTypes(engine::ContentRegistry& registry);

} // namespace game::ui
