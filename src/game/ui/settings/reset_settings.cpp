/*
 * Offers one operation for a button to call, which passes the settings handler's data to
 * ResetToDefault and does nothing while there is no handler.
 */
#include <game/model/settings/settings_data_handler.h>
#include <game/ui/settings/reset_settings.h>

namespace game::ui {

void ResetSettings::Describe(engine::Schema<ResetSettings>& schema) {
    schema.Operation("ResetSettingsToDefault", &ResetSettings::ResetSettingsToDefault);
}

void ResetSettings::ResetSettingsToDefault() {
    if (model::SettingsDataHandler* handler = model::SettingsDataHandler::Instance())
        model::SettingsData::ResetToDefault(handler->data);
}

} // namespace game::ui
