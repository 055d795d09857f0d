// Registers the setting bindings and the settings' keys, which content names.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::flow {

void RegisterSettingsTypes(engine::ContentRegistry& registry);

} // namespace game::flow
