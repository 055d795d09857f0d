// ResetSettings: the settings screen's reset button. Every setting goes back to
// its default; the controls and the bindings that are enabled show and apply
// the defaults at once.
//
//   Button: { onClick: [{ target: ., component: ResetSettings, operation: ResetSettingsToDefault }] }
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace game::ui {

class ResetSettings final : public engine::Component {
public:
    static void Describe(engine::Schema<ResetSettings>& schema);

    void ResetSettingsToDefault();
};

} // namespace game::ui
