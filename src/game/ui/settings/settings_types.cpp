/*
 * Ties each settings component class to the name that content uses for it, such as BindFloat in a
 * control's component list.
 */
#include <engine/content/content_registry.h>
#include <game/ui/settings/language_menu.h>
#include <game/ui/settings/localized_dropdown_options.h>
#include <game/ui/settings/reset_settings.h>
#include <game/ui/settings/setting_controls.h>
#include <game/ui/settings/settings_types.h>
#include <game/ui/settings/slider_value_text.h>
#include <game/ui/settings/unlock_everything.h>
#include <game/ui/settings/video_menu.h>

namespace game::ui {

void RegisterSettingsTypes(engine::ContentRegistry& registry) {
    // The string, not the class name, is what gets registered: a class can be renamed freely while
    // its string stays, but a changed string must be changed in the content that uses it too.
    registry.AddComponent<BindBool>("BindBool");
    registry.AddComponent<BindFloat>("BindFloat");
    registry.AddComponent<BindInt>("BindInt");
    registry.AddComponent<BindInt01>("BindInt01");
    registry.AddComponent<LanguageMenu>("LanguageMenu");
    registry.AddComponent<VideoMenu>("VideoMenu");
    registry.AddComponent<ResetSettings>("ResetSettings");
    registry.AddComponent<UnlockEverything>("UnlockEverything");
    registry.AddComponent<LocalizedDropdownOptions>("LocalizedDropdownOptions");
    registry.AddComponent<SliderValueText>("SliderValueText");
}

} // namespace game::ui
