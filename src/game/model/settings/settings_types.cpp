/*
 * Enters the settings asset and the save component in the content registry, each under the type
 * name given as a string.
 */
#include <engine/content/content_registry.h>
#include <game/model/settings/save_settings_on_disable.h>
#include <game/model/settings/settings_data_handler.h>
#include <game/model/settings/settings_types.h>

namespace game::model {

void RegisterSettingsTypes(engine::ContentRegistry& registry) {
    registry.AddDataAsset<SettingsDataHandler>("SettingsDataHandler");
    registry.AddComponent<SaveSettingsOnDisable>("SaveSettingsOnDisable");
}

} // namespace game::model
