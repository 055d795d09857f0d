// OutlineOnTarget: outlines a target while a weapon is locked on to it. Every
// physics step the outline is on exactly while the target is locked on (a
// weapon refreshed it within the last 1.5 physics steps, at least 0.01 s of
// scaled game time) and the target still exists and is enabled; disabling
// this component takes the outline off. An outline switched elsewhere is set
// right at the next step.
//
//   components:
//     OutlineOnTarget: { _target: { target: ., component: BasicEnemy }, _outline: Visuals }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {
class JumpFloodOutlineTarget;
}

namespace game::combat {

class ILockOnAble;

class OutlineOnTarget final : public engine::Component {
public:
    static void Describe(engine::Schema<OutlineOnTarget>& schema);

    /// The last state set.
    bool OutlineEnabled() const noexcept { return _outlineEnabled; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void SetOutline(bool on);

    foundation::ComponentRef _target;
    engine::Ref<effects::JumpFloodOutlineTarget> _outline;
    engine::Ref<ILockOnAble> _lockOnAble;
    bool _outlineEnabled = false;
};

} // namespace game::combat
