// LocalizedDropdownOptions: gives a dropdown its options from the string tables,
// in the selected language, and again whenever the language changes; the chosen
// option stays chosen.
//
//   LocalizedDropdownOptions: { _dropdown: Mode/Dropdown, _options: [Settings/Mode.Exclusive, ...] }
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/text/localized_string.h>
#include <engine/ui/controls/dropdown.h>

namespace engine {
struct Locale;
}

namespace game::ui {

class LocalizedDropdownOptions final : public engine::Component {
public:
    static void Describe(engine::Schema<LocalizedDropdownOptions>& schema);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
    void OnLocaleChanged(const engine::Locale&) { Fill(); }

    engine::Ref<engine::Dropdown> _dropdown;
    std::vector<engine::LocalizedString> _options;
};

} // namespace game::ui
