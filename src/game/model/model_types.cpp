/*
 * Hands one registry to the registration function of each model folder in turn, so that callers
 * need a single call.
 */
#include <game/model/biomes/biomes_types.h>
#include <game/model/content/content_types.h>
#include <game/model/items/item_types.h>
#include <game/model/model_types.h>
#include <game/model/progression/progression_types.h>
#include <game/model/save/save_types.h>
#include <game/model/settings/settings_types.h>
#include <game/model/stats/stats_types.h>

namespace game::model {

void RegisterModelTypes(engine::ContentRegistry& registry) {
    // One line a folder.
    RegisterContentTypes(registry);
    // This adds MinMaxInt only when it is absent; a later folder that registers the same type
    // needs the same test to avoid adding it twice.
    RegisterItemTypes(registry);
    RegisterStatTypes(registry);
    RegisterProgressionTypes(registry);
    RegisterBiomeTypes(registry);
    RegisterSaveTypes(registry);
    RegisterSettingsTypes(registry);
}

} // namespace game::model
