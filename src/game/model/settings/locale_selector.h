// LocaleSelector: the language the game starts in, as the player chose it.
#pragma once

#include <engine/text/localization.h>
#include <game/model/settings/settings_data_handler.h>

namespace game::model::LocaleSelector {

/// The listed locale of the stored code; none without settings, when no language
/// was chosen, or when the list lacks it (the localization's default then stays).
inline const engine::Locale* GetStartupLocale(const SettingsDataHandler* settings,
                                              const engine::Localization& localization) {
    if (!settings || !settings->data || settings->data->locale.empty()) return nullptr;
    return localization.FindLocale(settings->data->locale);
}

} // namespace game::model::LocaleSelector
