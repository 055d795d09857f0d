// BindHealthBar: gives a damageable a pooled health bar at its first hit that
// leaves it alive, once per enable. Hits while no bar is free show none and
// the next one asks again; from the bar's arrival on, the bar follows the
// damageable, redraws at each hit and goes back to its pool at 0 health.
//
//   components:
//     BindHealthBar: { _damageable: { target: ., component: BasicEnemy } }
#pragma once

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class IDamageable;
struct DamageTakenEvent;

class BindHealthBar final : public engine::Component {
public:
    static void Describe(engine::Schema<BindHealthBar>& schema);

    IDamageable* Damageable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDamageTaken(const DamageTakenEvent& hit);
    void Unsubscribe();

    foundation::ComponentRef _damageable;
    engine::Ref<engine::Component> _subscribed;
};

} // namespace game::combat
