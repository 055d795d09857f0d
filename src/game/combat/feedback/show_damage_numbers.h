// ShowDamageNumbers: a floating number for every hit of a damageable, a
// little above it (a random offset within `damageNumberSpawnOffset`). The
// number is the amount the attacker asked for, not the health lost, so a hit
// of 7 on an enemy with 2 health shows 7; critical hits show as such. Nothing
// shows while the player has switched damage numbers off.
//
//   components:
//     ShowDamageNumbers: { _damageable: { target: ., component: BasicEnemy } }
#pragma once

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>
#include <foundation/math/closed_range.h>

namespace game::combat {

class IDamageable;
struct DamageTakenEvent;

class ShowDamageNumbers final : public engine::Component {
public:
    static void Describe(engine::Schema<ShowDamageNumbers>& schema);

    IDamageable* Damageable() const;

    /// World units added to the damageable's position, drawn per axis.
    foundation::MinMax2 damageNumberSpawnOffset{{-0.3f, 1.1f}, {0.3f, 1.2f}};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDamageTaken(const DamageTakenEvent& hit);

    foundation::ComponentRef _damageable;
    engine::Ref<engine::Component> _subscribed;
};

} // namespace game::combat
