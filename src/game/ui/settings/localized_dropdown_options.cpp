/*
 * Resolves a list of localized strings and puts the texts into a dropdown in list order. Fill does
 * the work; it runs on creation, on enabling and, while enabled, on each locale change.
 */
#include <string>

#include <engine/content/schema.h>
#include <engine/text/localization.h>
#include <game/ui/settings/localized_dropdown_options.h>

namespace game::ui {

void LocalizedDropdownOptions::Describe(engine::Schema<LocalizedDropdownOptions>& schema) {
    schema.Field("_dropdown", &LocalizedDropdownOptions::_dropdown).Required();
    schema.Field("_options", &LocalizedDropdownOptions::_options);
}

// Filled when made too, so that a menu beside it that chooses an option when
// enabled finds them all.
void LocalizedDropdownOptions::OnCreate() {
    Fill();
}

void LocalizedDropdownOptions::OnEnable() {
    // Needed again here, because a locale change while disabled does not reach this component.
    Fill();
    engine::Localization::Current().OnLocaleChanged.Add(this, &LocalizedDropdownOptions::OnLocaleChanged);
}

void LocalizedDropdownOptions::OnDisable() {
    engine::Localization::Current().OnLocaleChanged.Remove(this, &LocalizedDropdownOptions::OnLocaleChanged);
}

void LocalizedDropdownOptions::Fill() {
    engine::Dropdown* dropdown = _dropdown.TryGet();
    if (!dropdown) return;
    std::vector<std::string> texts;
    texts.reserve(_options.size());
    for (const engine::LocalizedString& option : _options)
        texts.push_back(option.Resolve());
    // Read before the options are cleared and put back without notice, so a refill does not count
    // as a choice.
    const std::int32_t chosen = dropdown->Value();
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
    dropdown->SetValueWithoutNotify(chosen);
}

} // namespace game::ui
