// Registers the save's authored types.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterSaveTypes(engine::ContentRegistry& registry);

} // namespace game::model
