// PauseOnEnable: pauses the whole game (time scale 0) while its object is
// active and the component enabled, and resumes it at normal speed (1) when
// either goes, whatever the speed was before.
#pragma once

#include <engine/scene/component.h>

namespace game::flow {

class PauseOnEnable final : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::flow
