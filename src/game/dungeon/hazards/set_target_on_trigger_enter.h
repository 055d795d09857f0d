// SetTargetOnTriggerEnter: the detection circle of a snatcher plant. When the
// cook's own collider walks into this object's trigger, the plant named in
// `_setTarget` starts hunting the cook; when it walks out again, the plant lets
// go of it (unless it hunts something else by then).
//
//   children:
//     Detection:
//       components:
//         CircleCollider: { radius: 3.2, isTrigger: true }
//         SetTargetOnTriggerEnter: { _setTarget: . }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace game::dungeon {

class SnatcherPlantBehaviour;

class SetTargetOnTriggerEnter final : public engine::Component {
public:
    static void Describe(engine::Schema<SetTargetOnTriggerEnter>& schema);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<SnatcherPlantBehaviour> _setTarget;
};

} // namespace game::dungeon
