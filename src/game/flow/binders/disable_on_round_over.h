// DisableOnRoundOver: when a run ends, for whatever cause, disables the listed
// components and deactivates the listed objects, in list order. Nothing turns
// them back on: whoever shows them for the next run does.
#pragma once

#include <vector>

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace game::flow {

class DisableOnRoundOver final : public engine::Component {
public:
    static void Describe(engine::Schema<DisableOnRoundOver>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRunEnded();

    std::vector<foundation::ComponentRef> _toDisable;
    std::vector<engine::Ref<engine::SceneObject>> _toDeactivate;
};

} // namespace game::flow
