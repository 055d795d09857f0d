/*
 * Fills a dropdown with the locale names and turns a picked index into a selected locale. Option i
 * stands for entry i of Locales(), so filling, showing and selecting all count on the same order.
 * While enabled, the menu listens to the dropdown and to the settings' reset; both can select a
 * locale, but only a pick writes the settings' locale.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <engine/content/schema.h>
#include <engine/text/localization.h>
#include <game/model/settings/settings_data.h>
#include <game/ui/settings/language_menu.h>

namespace game::ui {

void LanguageMenu::Describe(engine::Schema<LanguageMenu>& schema) {
    schema.Field("_dropdown", &LanguageMenu::_dropdown).Required();
    schema.Operation("SetLanguage", &LanguageMenu::SetLanguage);
}

void LanguageMenu::OnEnable() {
    engine::Dropdown* dropdown = _dropdown.TryGet();
    if (!dropdown) return;
    std::vector<std::string> names;
    for (const engine::Locale& locale : engine::Localization::Current().Locales())
        names.push_back(locale.name);
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    ShowSelected();
    // Added after the options are filled and the selection is shown, so that neither step can
    // reach SetLanguage and store a locale the player did not pick.
    dropdown->OnValueChanged.Add(this, &LanguageMenu::SetLanguage);
    if (model::SettingsData* settings = model::SettingsData::Instance())
        settings->ValuesReset().Add(this, &LanguageMenu::OnValuesReset);
}

void LanguageMenu::OnDisable() {
    if (engine::Dropdown* dropdown = _dropdown.TryGet())
        dropdown->OnValueChanged.Remove(this, &LanguageMenu::SetLanguage);
    if (model::SettingsData* settings = model::SettingsData::Instance())
        settings->ValuesReset().Remove(this, &LanguageMenu::OnValuesReset);
}

void LanguageMenu::ShowSelected() {
    engine::Dropdown* dropdown = _dropdown.TryGet();
    if (!dropdown) return;
    const engine::Localization& localization = engine::Localization::Current();
    const auto locales = localization.Locales();
    // With the third locale selected the difference below is 2, the option to show; a selected
    // locale that is not in the list shows as option 0.
    const auto found = std::ranges::find(locales, localization.SelectedLocale());
    dropdown->SetValueWithoutNotify(
        found == locales.end() ? 0 : static_cast<std::int32_t>(found - locales.begin()));
}

void LanguageMenu::OnValuesReset() {
    engine::Localization& localization = engine::Localization::Current();
    // Without a default locale the selected one stays, and ShowSelected just shows it again.
    if (const engine::Locale* fallback = localization.DefaultLocale())
        localization.SelectLocale(fallback->code);
    ShowSelected();
}

void LanguageMenu::SetLanguage(std::int32_t index) {
    engine::Localization& localization = engine::Localization::Current();
    const auto locales = localization.Locales();
    if (index < 0 || static_cast<std::size_t>(index) >= locales.size()) return;
    const std::string code = locales[static_cast<std::size_t>(index)].code;
    localization.SelectLocale(code);
    if (model::SettingsData* settings = model::SettingsData::Instance()) settings->locale = code;
}

} // namespace game::ui
