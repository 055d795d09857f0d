// ItemTowerSpring: makes a tower sway like a pile of plates when its base moves
// sideways. Every late frame the base's sideways move kicks each visual's
// angle by the move times `_displacementByHeight` at its height (0 for the
// bottom visual, then 1, 2, ...), and a circular spring pulls each angle toward
// the angle of the visual below it (the bottom one toward 0). Visuals in flight
// (Item disabled) are skipped and do not count as a height. A spring of
// rigidness 0 and damping 0 does nothing at all. Scaled game time.
//
//   components:
//     ItemTowerSpring:
//       _tower: .
//       _displacementByHeight: [{ time: 0, value: 0 }, { time: 6, value: 40 }]
//       _spring: { rigidness: 120, damping: 0.2 }
#pragma once

#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tween/curve.h>
#include <foundation/springs/spring.h>
#include <game/effects/towers/item_tower.h>

namespace game::effects {

class ItemTowerSpring final : public engine::Component {
public:
    static void Describe(engine::Schema<ItemTowerSpring>& schema);

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    engine::Ref<ItemTower> _tower;
    engine::Curve _displacementByHeight; ///< Degrees of kick per unit of sideways move, by height index.
    foundation::Spring::Parameters _spring;
    float _previousXPos = 0.f; ///< The base's world x at the previous update.
};

namespace ItemTowerEntryExtensions {
/// One sway step of one entry: its angle (degrees, wrapped to [0, 360)) plus `rotDelta` springs
/// toward `targetRotation` with the entry's velocity; then `targetRotation` becomes that angle, for
/// the entry above.
void UpdateRotation(ItemTower::Entry& entry, float rotDelta, float& targetRotation,
                    const foundation::Spring::Parameters& parameters, float deltaTime);
} // namespace ItemTowerEntryExtensions

} // namespace game::effects
