// LanguageMenu: the language dropdown. Its options are the offered languages'
// own names, in the order of the locale list; choosing one selects it at once
// and keeps its code in the settings (written when the settings are saved).
// A reset of the settings forgets the choice, so the game goes back to the
// default language at once, as the next launch would.
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/controls/dropdown.h>

namespace game::ui {

class LanguageMenu final : public engine::Component {
public:
    static void Describe(engine::Schema<LanguageMenu>& schema);

    /// Selects the language at this index of the locale list; other indexes are ignored.
    void SetLanguage(std::int32_t index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelected();
    void OnValuesReset();

    engine::Ref<engine::Dropdown> _dropdown;
};

} // namespace game::ui
