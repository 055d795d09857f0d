// SaveSettingsOnDisable: writes the settings file whenever this component is
// disabled (its object deactivated, the component switched off or destroyed, its
// scene unloaded), so that what a menu changed is kept even if the game is
// ended without the settings handler being disabled. It has no fields.
//
// It is the one scene component beside the model's records: it belongs to the
// settings store that it saves.
#pragma once

#include <engine/scene/component.h>

namespace game::model {

class SaveSettingsOnDisable final : public engine::Component {
protected:
    /// The enabled settings handler's Save; a warning when there is none.
    void OnDisable() override;
};

} // namespace game::model
