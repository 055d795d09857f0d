// ItemTowerSpacer: chains a tower's visuals one above the other every late
// frame. The bottom visual sits on the tower's base; each other one stands the
// tower's Spacing above the one below, along that one's up direction (its
// position, rotation and scale), turned by its own angle. Gaps ease: each
// entry's spacing moves toward its target at `_additionMoveSpeed` units per
// second, so a visual slipped under the others grows its gap from 0 and a new
// bottom one sinks onto the base. Visuals in flight (Item disabled) are left
// alone. Scaled game time.
//
//   components:
//     ItemTowerSpacer: { _tower: ., _additionMoveSpeed: 3 }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <game/effects/towers/item_tower.h>

namespace game::effects {

class ItemTowerSpacer final : public engine::Component {
public:
    static void Describe(engine::Schema<ItemTowerSpacer>& schema);

protected:
    void OnLateUpdate() override;

private:
    engine::Ref<ItemTower> _tower;
    float _additionMoveSpeed = 3.f; ///< Units of spacing per second.
};

} // namespace game::effects
