/*
 * Passes the component's disabling on to whichever settings handler is enabled at that moment; the
 * component itself holds no state.
 */
#include <engine/core/log.h>
#include <game/model/settings/save_settings_on_disable.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::model {

void SaveSettingsOnDisable::OnDisable() {
    SettingsDataHandler* handler = SettingsDataHandler::Instance();
    if (!handler) {
        engine::Log::Warning("The settings could not be saved: no settings handler is enabled.");
        return;
    }
    handler->Save();
}

} // namespace game::model
