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
    const engine::Localization& localization = engine::Localization::Current();
    std::vector<std::string> names;
    std::int32_t selected = 0;
    for (const engine::Locale& locale : localization.Locales()) {
        if (locale == localization.SelectedLocale()) selected = static_cast<std::int32_t>(names.size());
        names.push_back(locale.name);
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValueWithoutNotify(selected);
    dropdown->OnValueChanged.Add(this, &LanguageMenu::SetLanguage);
}

void LanguageMenu::OnDisable() {
    if (engine::Dropdown* dropdown = _dropdown.TryGet())
        dropdown->OnValueChanged.Remove(this, &LanguageMenu::SetLanguage);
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
