// Registers the settings' authored types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterSettingsTypes(engine::ContentRegistry& registry);

} // namespace game::model
