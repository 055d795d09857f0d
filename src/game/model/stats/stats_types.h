// Registers the stat record's authored types: the record and its groups, stats,
// stat changes, the run buffs and the base stats asset.
#pragma once

namespace engine {
class ContentRegistry;
}

namespace game::model {

void RegisterStatTypes(engine::ContentRegistry& registry);

} // namespace game::model
