// DisableInputOnEnable: lets any interface object hold the player's game input
// off while it is enabled, through the kitchen's counter of such reasons.
#pragma once

#include <engine/scene/component.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::ui {

class DisableInputOnEnable final : public engine::Component {
public:
    static void Describe(engine::Schema<DisableInputOnEnable>& schema);

protected:
    /// Adds 1 to the kitchen's counter.
    void OnEnable() override;
    /// Takes 1 off it; below 0 it stays at 0.
    void OnDisable() override;
};

} // namespace game::ui
