// The settings file's text: one JSON object on one line, the stored fields under
// their names and the locale as an object holding its code. Reading takes what
// the text gives over the defaults of the settings read into and ignores keys
// that name nothing; a text that is not that whole object reads nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <foundation/persistence/json_value.h>
#include <game/model/settings/settings_data.h>

namespace game::model {

std::string WriteJson(const std::shared_ptr<SettingsData>& settings, const foundation::JsonSettings& format);
/// Reads into new settings made from the values of `settings` (without its
/// listeners), which replace it only when the whole text reads. Raises
/// foundation::JsonError for a text that does not; false when there are no settings to read over.
bool ReadJson(std::string_view text, std::shared_ptr<SettingsData>& settings,
              const foundation::JsonSettings&);

} // namespace game::model
