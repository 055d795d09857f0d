#include <game/model/biomes/biomes_types.h>
#include <game/model/model_types.h>
#include <game/model/settings/settings_types.h>
#include <game/model/stats/stats_types.h>

namespace game::model {

void RegisterModelTypes(engine::ContentRegistry& registry) {
    // One line a folder.
    RegisterStatTypes(registry);
    RegisterBiomeTypes(registry);
    RegisterSettingsTypes(registry);
}

} // namespace game::model
